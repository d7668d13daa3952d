/*
 * Creates children and applies one setting to a whole object tree. The three InChildren operations
 * take their objects from WholeTree, so which objects they reach is decided there alone.
 */
#include "common/scene_object_extension.h"

#include "engine/render/renderer.h"

namespace vermel {
namespace {

std::vector<Ref<SceneObject>> WholeTree(Ref<SceneObject> object) {
    // An empty reference becomes an empty list, so callers loop zero times and need no check.
    return object ? object->Subtree(Search::All) : std::vector<Ref<SceneObject>>();
}

}  // namespace

Ref<SceneObject> SceneObjectExtension::CreateChild(SceneObject& parent, std::string childName) {
    const auto child = SceneObject::Create(std::move(childName));
    child->SetParent(parent);
    return child;
}

void SceneObjectExtension::SetLayerInChildren(Ref<SceneObject> object, int layerNo) {
    for (const auto& each : WholeTree(object)) each->SetLayer(layerNo);
}

void SceneObjectExtension::SetTagInChildren(Ref<SceneObject> object, std::string_view tagName) {
    for (const auto& each : WholeTree(object)) each->SetTag(tagName);
}

// Objects without a renderer are passed over.
void SceneObjectExtension::SetMaterialInChildren(Ref<SceneObject> object, const Material& material) {
    for (const auto& each : WholeTree(object))
        if (const auto renderer = each->Get<Renderer>()) renderer->SetMaterial(material);
}

}  // namespace vermel
