#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/event.h"
#include "engine/core/operations.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"

namespace vermel {

class Collider;
class Joint;
class Marks;
class Overlay;
struct Contact;

/// Where a component type's callbacks run among the others. Within one rank the order is that of the file.
enum class RunOrder { Engine, Early, Normal, Late };

/// One aspect of a `SceneObject`. All behaviour in the game derives from this.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *_object; }
    std::string TypeName() const;

    /// Its own switch. A disabled component gets no start, frame, step or overlay callbacks; its routines go on, and
    /// contacts and operations still reach it.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnabled` and `OnDisabled`: enabled, on an active object.
    bool IsRunning() const { return _isRunning; }

    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const {
        return _object->Get<T>();
    }

    /// Runs a routine at once up to its first wait. It dies with this component, or when the object is deactivated.
    /// On an inactive object nothing starts.
    RoutineId Start(Routine routine);
    void Stop(RoutineId id);
    void StopAllRoutines();
    /// A routine that only waits scaled seconds and acts.
    RoutineId After(float seconds, std::function<void()> action);

    /// Calls an exposed operation after scaled seconds. Unlike a routine, the call survives deactivation.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float interval);
    /// Without a name, all of them.
    void CancelInvoke(std::string_view operation = {});

    virtual void Describe(Settings&) {}
    virtual void Expose(Operations&) {}
    virtual RunOrder Order() const { return RunOrder::Normal; }

    /// The first time the object is active, also for a disabled component. All of a scene has its settings by then.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Before the first step or frame that the component runs in.
    virtual void OnStarted() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnOverlayDraw(Overlay&) {}
    virtual void OnDisabled() {}
    /// Only if it was created.
    virtual void OnDestroyed() {}

    // After a physics step, on the collider's object and on its body's object. A handler may change anything.
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnJointBreak(Joint&) {}
    virtual void OnParticleCollision(SceneObject& /*other*/) {}

    /// True on going to the background, false on coming back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// For tools that change settings; play never calls it.
    virtual void OnEdited() {}
    /// Authoring aids, drawn only in marked screenshots.
    virtual void OnDrawMarks(Marks&) {}

private:
    friend class Lifecycle;

    SceneObject* _object = nullptr;
    ComponentFactory _factory = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
};

/// A component that makes repetitive things from a few settings while its file loads: before the other components'
/// settings are read, so those can refer to what it made, and before anything is created.
class Builder : public Component {
public:
    virtual void Build() = 0;
};

/// Lets scene files name a component class. Stands in its source file, inside the namespace.
#define REGISTER_COMPONENT(Type)                            \
    [[maybe_unused]] static const bool Type##IsRegistered = \
        ::vermel::RegisterComponent(#Type, &::vermel::MakeComponent<Type>)

bool RegisterComponent(std::string_view name, ComponentFactory factory);
/// Null for an unknown name.
ComponentFactory FindComponentFactory(std::string_view name);
std::vector<std::string> RegisteredComponentNames();

/// The first component of a class or interface on an active object of the loaded scenes.
template <class T>
Ref<T> FindFirst() {
    for (const auto& root : RootObjects()) {
        if (!root->IsActive()) continue;
        if (auto found = root->GetInChildren<T>()) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    for (const auto& root : RootObjects())
        if (root->IsActive())
            for (const auto& found : root->GetAllInChildren<T>()) all.push_back(found);
    return all;
}

template <class T>
Ref<T> SceneObject::Get() const {
    for (const auto& component : _components)
        if (auto* match = dynamic_cast<T*>(component.get())) return {match, *component};
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAll() const {
    std::vector<Ref<T>> found;
    for (const auto& component : _components)
        if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, *component);
    return found;
}

template <class T>
Ref<T> SceneObject::GetInChildren(Search search) const {
    if (auto own = Get<T>()) return own;
    for (const Transform* child : _children) {
        const auto& object = static_cast<const SceneObject&>(*child);
        if (!object.IsFoundBy(search)) continue;
        if (auto found = object.GetInChildren<T>(search)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren(Search search) const {
    std::vector<Ref<T>> found;
    Collect(found, search);
    return found;
}

template <class T>
Ref<T> SceneObject::GetInParents() const {
    if (auto own = Get<T>()) return own;
    return _parent ? static_cast<const SceneObject*>(_parent)->GetInParents<T>() : Ref<T>();
}

template <class T>
void SceneObject::Collect(std::vector<Ref<T>>& found, Search search) const {
    for (const auto& own : GetAll<T>()) found.push_back(own);
    for (const Transform* child : _children) {
        const auto& object = static_cast<const SceneObject&>(*child);
        if (object.IsFoundBy(search)) object.Collect(found, search);
    }
}

}  // namespace vermel
