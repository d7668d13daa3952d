#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace vermel {

class Component;
class Lifecycle;

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// A named thing in a scene: a pose, children and the components that make it what it is.
class SceneObject final : public Tracked, public Transform {
public:
    /// An empty, active object at the origin of `parent`, or at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool NameContains(std::string_view part) const { return _name.find(part) != std::string::npos; }
    /// The names from the top down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    /// The physics layer.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    /// Its own switch, whatever its parents' are.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Switched on, as is everything above it, in a loaded scene.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);
    /// `Destroy` was called on it or above it, and it goes at the end of the frame.
    bool IsBeingDestroyed() const;

    Ref<SceneObject> Parent() const { return static_cast<SceneObject*>(_parent); }
    /// Makes it the last child of `parent`, or puts it at the top of its scene.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return int(_children.size()); }
    /// Empty for an index out of range.
    Ref<SceneObject> Child(int index) const;
    std::vector<Ref<SceneObject>> Children() const;
    /// A direct child by name, or a deeper one by a path such as "Arm/Hand"; active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// This object and everything below it, depth first.
    std::vector<Ref<SceneObject>> Subtree(Search search = Search::Active);

    /// On an active object the component is created and enabled inside this call.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(&MakeComponent<T>));
    }
    Component& Add(ComponentFactory factory);

    // `T` is a component class or an interface. Searches go depth first, in child order, from this object itself, and
    // find disabled components too.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const;
    template <class T>
    Ref<T> GetInParents() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Lifecycle;
    explicit SceneObject(std::string name);

    bool IsFoundBy(Search search) const { return search == Search::All || _isActiveSelf; }
    template <class T>
    void Collect(std::vector<Ref<T>>& found, Search search) const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDoomed = false;
    std::vector<std::unique_ptr<Component>> _components;
};

/// A deep copy, named as the original, with the original's local pose under `parent` or at the top of the active scene.
/// References inside the copy point at the copy. An active copy is created inside this call.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
/// A copy of the template at a resource path. Throws when there is none.
Ref<SceneObject> Instantiate(std::string_view templatePath, Ref<SceneObject> parent = {});
/// A copy that already stands at a world position when its components are created.
Ref<SceneObject> InstantiateAt(Ref<SceneObject> original, Vec2 position, Ref<SceneObject> parent = {});

// Destruction waits for the end of the frame. An empty reference or a second call does nothing.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);
void DestroyNow(Ref<SceneObject> object);
void DestroyNow(Ref<Component> component);

/// The top objects of all loaded scenes in load order, then those kept across loads.
std::vector<Ref<SceneObject>> RootObjects();
// These look at active objects only.
std::vector<Ref<SceneObject>> AllObjects();
Ref<SceneObject> FindObject(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

}  // namespace vermel
