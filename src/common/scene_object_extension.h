#pragma once

#include "engine/core/scene_object.h"

namespace vermel {

struct Material;

/// The "InChildren" operations reach an object and everything below it, active or not, and pass over an empty
/// reference.
class SceneObjectExtension {
public:
    /// At the world's origin.
    static Ref<SceneObject> CreateChild(SceneObject& parent, std::string childName);
    static void SetLayerInChildren(Ref<SceneObject> object, int layerNo);
    static void SetTagInChildren(Ref<SceneObject> object, std::string_view tagName);
    static void SetMaterialInChildren(Ref<SceneObject> object, const Material& material);
};

}  // namespace vermel
