#pragma once

#include "engine/core/component.h"

namespace vermel {

/// Keeps the components' routines and delayed calls.
class Scheduler {
public:
    static RoutineId Start(Component& owner, Routine routine);
    /// For id 0, all of the owner's.
    static void Stop(const Component& owner, RoutineId id);
    static void StopRoutinesOfInactiveObjects();

    /// An interval of 0 calls once.
    static void Invoke(Component& owner, std::string_view operation, float delay, float interval);
    static void CancelInvoke(const Component& owner, std::string_view operation);

    // The frame loop's side.
    static void AfterPhysicsStep();
    static void AfterFrame();
    static void AtEndOfFrame();
    /// Only while no routine is running.
    static void DropFinished();
};

}  // namespace vermel
