#pragma once

#include <exception>
#include <functional>

#include "engine/core/component.h"

namespace vermel {

void ReportFailure(const Component& component, const std::exception& failure);

/// Calls into a component. What it throws is reported under its name, and the game goes on.
template <class Call>
void Guarded(const Component& component, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        ReportFailure(component, failure);
    }
}

/// Visits every running component, guarded, in run order. Those created meanwhile are left out.
void ForEachRunning(const std::function<void(Component&)>& visit);

/// The engine's own side of objects and components: it owns them and takes them through their callbacks.
class Lifecycle {
public:
    /// The place of a top object that is in no scene: a template, or a tree still being built. Nothing in it runs.
    static constexpr int NOWHERE = -1;
    /// The place of the objects that survive scene loads. A loaded scene's place is a number below this.
    static constexpr int KEPT = 1 << 30;

    /// A top object that is nowhere.
    static SceneObject& NewObject(std::string name);
    /// Adds a component without creating it.
    static Component& Attach(SceneObject& object, ComponentFactory factory);
    /// A deep copy that is nowhere.
    static SceneObject& Copy(const SceneObject& original);

    /// Hangs an object under `parent`, or for null at the top of `place`. It takes effect with `Refresh`.
    static void Place(SceneObject& object, SceneObject* parent, int place, bool keepWorldPose);
    static int PlaceOf(const SceneObject& object);
    static std::vector<Ref<SceneObject>> RootsBetween(int firstPlace, int lastPlace);
    /// Where new top objects go.
    static int ActivePlace();
    static void SetActivePlace(int place);

    /// Creates, enables and disables components until they agree with their objects' switches and places.
    static void Refresh(const std::vector<Ref<SceneObject>>& objects);
    static void Refresh(Component& component);

    /// Runs `OnStarted` where it is due.
    static void StartNew();
    /// Runs a callback of every running component, after starting the new ones.
    static void Run(void (Component::*callback)());

    static void Doom(SceneObject& object);
    static void Doom(Component& component);
    static void Remove(SceneObject& object);
    static void Remove(Component& component);
    /// The end of a frame: removes what is doomed and frees what was removed.
    static void Sweep();
    /// The end of a run.
    static void RemoveEverything();

private:
    static void Spread(SceneObject& object, bool isParentActive, std::vector<Ref<Component>>& changed);
    static SceneObject& CopyShape(const SceneObject& original, CopyMap& copies);
    static void Bury(SceneObject& object);
};

}  // namespace vermel
