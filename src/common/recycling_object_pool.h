#pragma once

#include <map>

#include "engine/core/component.h"

namespace vermel {

/// Lets a pooled object know when it is handed out and given back.
class RecyclingObject : public Component {
public:
    virtual void Init() {}
    virtual void Release() {}
};

/// Hands out copies of the templates under "Prefab/RecyclingObject", and keeps those given back for the next time.
class RecyclingObjectPool : public Component {
public:
    void OnCreated() override;

    /// None for a name that is no such template's.
    Ref<SceneObject> Get(const std::string& objectName);
    void Release(SceneObject& target);

private:
    std::map<std::string, Ref<SceneObject>> _originalDict;
    std::map<std::string, std::vector<Ref<SceneObject>>> _pool;
};

}  // namespace vermel
