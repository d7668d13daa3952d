/*
 * Builds one hidden original per prefab at creation, then serves copies by name. Get takes the
 * object that has been idle longest, or copies the original when none is idle. Release puts an
 * object at the end of its name's list.
 */
#include "common/recycling_object_pool.h"

#include "Scripts/Constants/AutoCreating/ResourcesDirectoryPath.h"
#include "common/debug.h"
#include "engine/core/resources.h"

namespace vermel {

void RecyclingObjectPool::OnCreated() {
    for (const std::string& path : Resources::List(ResourcesDirectoryPath::PREFAB_RECYCLING_OBJECT, ".yaml")) {
        const auto original = InstantiateAt(Resources::Template(path), {}, Object());
        original->SetActive(false);
        _originalDict[original->Name()] = original;
    }
}

Ref<SceneObject> RecyclingObjectPool::Get(const std::string& objectName) {
    if (!_originalDict.contains(objectName)) {
        // Debug logs nothing, so the caller learns of an unknown name only from the empty
        // reference.
        Debug::LogError(objectName.empty() ? "名前がありません！" : objectName + "はありません！");
        return {};
    }
    auto& idle = _pool[objectName];
    if (idle.empty()) idle.push_back(Instantiate(_originalDict[objectName], Object()));
    const auto object = idle.front();
    idle.erase(idle.begin());

    object->SetActive(true);
    if (const auto recycling = object->Get<RecyclingObject>()) recycling->Init();
    return object;
}

void RecyclingObjectPool::Release(SceneObject& target) {
    if (const auto recycling = target.Get<RecyclingObject>()) recycling->Release();
    target.SetActive(false);
    target.SetParent(Object());
    // The list is chosen by the object's current name, so that must still be the name Get was
    // asked for.
    _pool[target.Name()].emplace_back(target);
}

REGISTER_COMPONENT(RecyclingObject);
REGISTER_COMPONENT(RecyclingObjectPool);

}  // namespace vermel
