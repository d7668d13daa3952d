/*
 * Answers questions about the object tree and passes changes to `Lifecycle`. A change of place,
 * activity or components takes two steps: it is made first, and `Refresh` follows, so that it
 * meets the finished state. Searches walk the tree anew on each call and hand out `Ref`s, which
 * read as empty once an object is destroyed.
 */
#include "engine/core/scene_object.h"

#include "engine/core/lifecycle.h"
#include "engine/core/resources.h"

namespace vermel {
namespace {

void AddSubtree(SceneObject& object, Search search, std::vector<Ref<SceneObject>>& found) {
    // The starting object is added unchecked; only children are tested. Parents come before their
    // children.
    found.emplace_back(object);
    for (const auto& child : object.Children())
        if (search == Search::All || child->IsActiveSelf()) AddSubtree(*child, search, found);
}

Ref<SceneObject> BringIn(SceneObject& object, Ref<SceneObject> parent, std::optional<Vec2> position = {}) {
    // The world pose is not kept here, so a given position is set after placing, when the new
    // parent can no longer shift it.
    Lifecycle::Place(object, parent.Get(), Lifecycle::ActivePlace(), false);
    if (position) object.SetPosition(*position);
    Lifecycle::Refresh({object});
    return object;
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    return BringIn(Lifecycle::NewObject(std::move(name)), parent);
}

std::string SceneObject::Path() const {
    return _parent ? static_cast<const SceneObject*>(_parent)->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (active == _isActiveSelf) return;
    _isActiveSelf = active;
    Lifecycle::Refresh({*this});
}

bool SceneObject::IsBeingDestroyed() const {
    // Covers objects whose own flag is unset but which go down with a doomed ancestor.
    return _isDoomed || (Parent() && Parent()->IsBeingDestroyed());
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    if (parent == Parent() || !IsAlive()) return;
    // A loop in the tree would make `Path` and `IsWithin` recurse without end. `IsWithin` also
    // holds for the object itself, so that case is refused too.
    if (parent && parent->IsWithin(*this)) throw Error("\"" + _name + "\" cannot be put under itself");
    Lifecycle::Place(*this, parent.Get(), Lifecycle::PlaceOf(*this), keepWorldPose);
    Lifecycle::Refresh({*this});
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (Parent() && Parent()->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? static_cast<SceneObject*>(_children[index]) : nullptr;
}

// Gives a copy of the list, so callers can change the tree while they go through it. The cast
// relies on every child transform being a `SceneObject`.
std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (Transform* child : _children) children.emplace_back(static_cast<SceneObject*>(child));
    return children;
}

// "Hall/Door" looks among the direct children for Hall, then below it for Door. The first child
// with the name decides, and later ones of that name are not tried.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : Children())
        if (child->_name == path.substr(0, slash))
            return slash == path.npos ? child : child->FindChild(path.substr(slash + 1));
    return {};
}

std::vector<Ref<SceneObject>> SceneObject::Subtree(Search search) {
    std::vector<Ref<SceneObject>> found;
    AddSubtree(*this, search, found);
    return found;
}

Component& SceneObject::Add(ComponentFactory factory) {
    Component& component = Lifecycle::Attach(*this, factory);
    Lifecycle::Refresh(component);
    return component;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    // An empty `original` throws here, as following an empty `Ref` does.
    return BringIn(Lifecycle::Copy(*original), parent);
}

Ref<SceneObject> Instantiate(std::string_view templatePath, Ref<SceneObject> parent) {
    const auto original = Resources::Template(templatePath);
    if (!original) throw Error("there is no template \"" + std::string(templatePath) + "\"");
    return Instantiate(original, parent);
}

Ref<SceneObject> InstantiateAt(Ref<SceneObject> original, Vec2 position, Ref<SceneObject> parent) {
    return BringIn(Lifecycle::Copy(*original), parent, position);
}

void Destroy(Ref<SceneObject> object) {
    // Nothing happens for a reference that is empty or whose object is already gone.
    if (object) Lifecycle::Doom(*object);
}

void Destroy(Ref<Component> component) {
    if (component) Lifecycle::Doom(*component);
}

void DestroyNow(Ref<SceneObject> object) {
    if (object) Lifecycle::Remove(*object);
}

void DestroyNow(Ref<Component> component) {
    if (component) Lifecycle::Remove(*component);
}

std::vector<Ref<SceneObject>> RootObjects() {
    return Lifecycle::RootsBetween(0, Lifecycle::KEPT);
}

std::vector<Ref<SceneObject>> AllObjects() {
    std::vector<Ref<SceneObject>> found;
    // `AddSubtree` does not test where it starts, so inactive roots are left out here. Below an
    // active root, testing each child's own flag is enough.
    for (const auto& root : RootObjects())
        if (root->IsActive()) AddSubtree(*root, Search::Active, found);
    return found;
}

Ref<SceneObject> FindObject(std::string_view name) {
    for (const auto& object : AllObjects())
        if (object->Name() == name) return object;
    return {};
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    const auto found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    auto found = AllObjects();
    std::erase_if(found, [tag](const auto& object) { return !object->HasTag(tag); });
    return found;
}

}  // namespace vermel
