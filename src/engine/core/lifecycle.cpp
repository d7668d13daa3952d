/*
 * Owns the scene objects and drives their components from creation to removal. Refresh works out
 * which objects have become active or inactive and then gives the matching callbacks, while Run
 * first starts newcomers and then visits the running components in run order. Doom only queues;
 * Sweep carries out those removals and frees the memory. From removal to that sweep, things stay
 * allocated but expired, so callbacks can change the world while it is being walked.
 */
#include "engine/core/lifecycle.h"

#include <array>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/core/copy_map.h"
#include "engine/core/per_run.h"
#include "engine/core/scheduler.h"

namespace vermel {
namespace {

struct Root {
    SceneObject* object;
    int place;
};

struct World {
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    /// Sorted by place.
    std::vector<Root> roots;
    int activePlace = 0;

    /// Created components by run order, oldest first.
    std::array<std::vector<Ref<Component>>, 4> created;
    // May hold a component twice, when it is enabled, disabled and enabled again before its start;
    // StartNew skips the second.
    std::vector<Ref<Component>> toStart;

    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// Removed, but kept until the end of the frame: one of their callbacks may still be running.
    std::vector<std::unique_ptr<Tracked>> removed;
};
PerRun<World> world;

void SortByRunOrder(std::vector<Ref<Component>>& components) {
    std::erase(components, nullptr);
    std::ranges::stable_sort(components, {}, [](const Ref<Component>& component) { return component->Order(); });
}

void DropRoot(const SceneObject& object) {
    std::erase_if(world->roots, [&](const Root& root) { return root.object == &object; });
}

template <class Visit>
void VisitRunning(Visit&& visit) {
    for (const auto& rank : world->created) {
        // The count is fixed beforehand, so components added to this rank by a callback wait for
        // the next visit. An index is used because adding may reallocate the vector.
        for (std::size_t i = 0, count = rank.size(); i < count; ++i) {
            Component* component = rank[i].Get();
            if (component && component->IsRunning()) Guarded(*component, [&] { visit(*component); });
        }
    }
}

}  // namespace

void ReportFailure(const Component& component, const std::exception& failure) {
    ReportError(fmt::format("{} on \"{}\": {}", component.TypeName(), component.Object().Path(), failure.what()));
}

void ForEachRunning(const std::function<void(Component&)>& visit) {
    VisitRunning(visit);
}

SceneObject& Lifecycle::NewObject(std::string name) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    world->objects.emplace(&object, std::move(owned));
    return object;
}

Component& Lifecycle::Attach(SceneObject& object, ComponentFactory factory) {
    Component& component = *object._components.emplace_back(factory());
    component._object = &object;
    component._factory = factory;
    return component;
}

SceneObject& Lifecycle::Copy(const SceneObject& original) {
    CopyMap copies;
    SceneObject& copy = CopyShape(original, copies);
    // The whole shape exists by now, so a setting that refers to another part of the original can
    // be led to its copy, whatever the order of the two.
    for (const auto& source : original.GetAllInChildren<Component>(Search::All)) {
        Settings from, to;
        source->Describe(from);
        static_cast<Component*>(copies.Find(source->Id()))->Describe(to);
        to.CopyFrom(from, copies);
    }
    return copy;
}

SceneObject& Lifecycle::CopyShape(const SceneObject& original, CopyMap& copies) {
    SceneObject& copy = NewObject(original._name);
    copies.Add(original, copy);
    copy.CopyLocalPose(original);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._isActiveSelf = original._isActiveSelf;
    for (const auto& source : original._components) {
        Component& component = Attach(copy, source->_factory);
        component._isEnabled = source->_isEnabled;
        copies.Add(*source, component);
    }
    for (const auto& child : original.Children()) CopyShape(*child, copies).Attach(&copy, false);
    return copy;
}

void Lifecycle::Place(SceneObject& object, SceneObject* parent, int place, bool keepWorldPose) {
    if (!object._parent) DropRoot(object);
    object.Attach(parent, keepWorldPose);
    if (parent || place == NOWHERE) return;
    // Goes behind roots of the same place: with places 0, 0, 2, a new 0 lands third.
    world->roots.insert(std::ranges::upper_bound(world->roots, place, {}, &Root::place), {&object, place});
}

int Lifecycle::PlaceOf(const SceneObject& object) {
    if (const auto parent = object.Parent()) return PlaceOf(*parent);
    const auto root = std::ranges::find(world->roots, &object, &Root::object);
    return root != world->roots.end() ? root->place : NOWHERE;
}

std::vector<Ref<SceneObject>> Lifecycle::RootsBetween(int firstPlace, int lastPlace) {
    std::vector<Ref<SceneObject>> found;
    for (const Root& root : world->roots)
        if (root.place >= firstPlace && root.place <= lastPlace) found.emplace_back(root.object);
    return found;
}

int Lifecycle::ActivePlace() {
    return world->activePlace;
}

void Lifecycle::SetActivePlace(int place) {
    world->activePlace = place;
}

void Lifecycle::Refresh(const std::vector<Ref<SceneObject>>& objects) {
    // Every switch is thrown before the first callback, so that a component finds those created after it.
    std::vector<Ref<Component>> changed;
    // A root has no parent to ask, so it counts as active only if it has a place; one outside the
    // list stays off with its whole tree.
    for (const auto& object : objects)
        Spread(*object, object->Parent() ? object->Parent()->_isActive : PlaceOf(*object) != NOWHERE, changed);
    if (changed.empty()) return;

    Scheduler::StopRoutinesOfInactiveObjects();
    SortByRunOrder(changed);
    for (const auto& component : changed)
        if (component) Refresh(*component);
}

void Lifecycle::Spread(SceneObject& object, bool isParentActive, std::vector<Ref<Component>>& changed) {
    const bool isActive = isParentActive && object._isActiveSelf;
    // An unchanged object ends the descent, since its children depend on nothing above it but its
    // state. A child switched off itself stays off when its parent goes on, and its subtree is not
    // visited.
    if (isActive == object._isActive) return;
    object._isActive = isActive;
    for (const auto& component : object._components) changed.emplace_back(component.get());
    for (Transform* child : object._children) Spread(static_cast<SceneObject&>(*child), isActive, changed);
}

void Lifecycle::Refresh(Component& component) {
    if (!component._isCreated && component._object->_isActive) {
        // Set before the callback, so that a refresh nested inside OnCreated does not create the
        // component a second time.
        component._isCreated = true;
        world->created.at(std::size_t(component.Order())).emplace_back(component);
        Guarded(component, [&] { component.OnCreated(); });
    }

    // Worked out after OnCreated, which may have disabled or removed the component; a removed one
    // is still allocated until the next Sweep.
    const bool shouldRun = component.IsAlive() && component._isEnabled && component._object->_isActive;
    if (shouldRun == component._isRunning) return;
    component._isRunning = shouldRun;
    if (shouldRun && !component._isStarted) world->toStart.emplace_back(component);
    Guarded(component, [&] { shouldRun ? component.OnEnabled() : component.OnDisabled(); });
}

void Lifecycle::StartNew() {
    while (!world->toStart.empty()) {
        // OnStarted may bring in more components; they gather in the emptied list and form the
        // next round, so the loop ends when a round adds none.
        auto due = std::exchange(world->toStart, {});
        SortByRunOrder(due);
        for (const auto& component : due) {
            if (!component || !component->_isRunning || component->_isStarted) continue;
            component->_isStarted = true;
            Guarded(*component, [&] { component->OnStarted(); });
        }
    }
}

void Lifecycle::Run(void (Component::*callback)()) {
    StartNew();
    VisitRunning([callback](Component& component) {
        // A component enabled by an earlier callback of this same pass is running but not started,
        // and waits for the next Run.
        if (component._isStarted) (component.*callback)();
    });
}

void Lifecycle::Doom(SceneObject& object) {
    object._isDoomed = true;
    world->doomedObjects.emplace_back(object);
}

void Lifecycle::Doom(Component& component) {
    world->doomedComponents.emplace_back(component);
}

void Lifecycle::Remove(SceneObject& object) {
    object._isDoomed = true;
    object._isActiveSelf = false;
    // With its own switch off, the refresh stops routines and gives OnDisabled to what was
    // running, before any OnDestroyed below.
    Refresh({object});
    // The whole tree is still in place for these callbacks.
    for (const auto& component : object.GetAllInChildren<Component>(Search::All))
        if (component && std::exchange(component->_isCreated, false))
            Guarded(*component, [&] { component->OnDestroyed(); });
    // A callback may have removed this object already, and burying it twice would look for an
    // owner that is gone.
    if (!object.IsAlive()) return;
    Place(object, nullptr, NOWHERE, false);
    Bury(object);
}

void Lifecycle::Bury(SceneObject& object) {
    for (Transform* child : object._children) Bury(static_cast<SceneObject&>(*child));
    for (const auto& component : object._components) component->Expire();
    object.Expire();
    world->removed.push_back(std::move(world->objects.extract(&object).mapped()));
}

void Lifecycle::Remove(Component& component) {
    component.SetEnabled(false);
    if (std::exchange(component._isCreated, false)) Guarded(component, [&] { component.OnDestroyed(); });
    if (!component.IsAlive()) return;
    component.Expire();
    auto& siblings = component._object->_components;
    const auto owned = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Ownership moves out first, so the erase drops an empty pointer and not the component, whose
    // callback may still be running.
    world->removed.push_back(std::move(*owned));
    siblings.erase(owned);
}

void Lifecycle::Sweep() {
    // Callbacks of a removal may doom more, so both lists are emptied until nothing is added.
    while (!world->doomedComponents.empty() || !world->doomedObjects.empty()) {
        for (const auto& component : std::exchange(world->doomedComponents, {}))
            if (component) Remove(*component);
        for (const auto& object : std::exchange(world->doomedObjects, {}))
            if (object) Remove(*object);
    }
    Scheduler::DropFinished();
    if (world->removed.empty()) return;
    for (auto& rank : world->created) std::erase(rank, nullptr);
    // Here the memory is really freed, so no callback of a removed component may still be running
    // when Sweep is called.
    world->removed.clear();
}

void Lifecycle::RemoveEverything() {
    while (!world->roots.empty()) Remove(*world->roots.front().object);
    Sweep();
    // Objects outside the root list are still owned here; they go without callbacks.
    world->objects.clear();
}

}  // namespace vermel
