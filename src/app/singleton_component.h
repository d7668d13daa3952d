#pragma once

#include "engine/core/component.h"

namespace vermel {

/// A component with a step that runs once, whenever it is first needed.
class InitComponent : public Component {
public:
    void InitIfNeeded() {
        // Marked first, so that an `Init` can reach its own class's instance.
        if (!std::exchange(_isInitialized, true)) Init();
    }

protected:
    virtual void Init() {}

private:
    bool _isInitialized = false;
};

/// The base of the managers. The first active `T` in the loaded scenes is the shared one for as long as it lives, even
/// if it is deactivated later; a second one is left alone.
template <class T>
class SingletonComponent : public InitComponent {
public:
    /// Initialised, or none.
    static Ref<T> Instance() {
        if (!_instance) _instance = FindFirst<T>();
        if (_instance) _instance->InitIfNeeded();
        return _instance;
    }

    void OnCreated() override { Instance(); }

protected:
    /// For managers that suffer no second one: destroys a duplicate's object and says so.
    bool DestroyIfDuplicate() {
        const bool isDuplicate = Instance().Get() != this;
        if (isDuplicate) Destroy(Object());
        return isDuplicate;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace vermel
