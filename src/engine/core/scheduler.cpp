/*
 * Keeps routines and delayed calls in two lists and resumes each when what it waits for comes
 * round. Start runs a routine at once up to its first wait; after that, the three passes of the
 * frame loop advance those whose kind of wait matches. Ending an entry merely empties its owner,
 * and DropFinished erases it later, so that entries keep their places while component code runs.
 */
#include "engine/core/scheduler.h"

#include <fmt/core.h>

#include "engine/core/lifecycle.h"
#include "engine/core/per_run.h"

namespace vermel {
namespace {

constexpr double ROUNDING = 1e-5;  // So that a wait of one second takes 60 frames, not sometimes 61.

/// A moment on one of the two clocks.
struct Alarm {
    bool isScaled = true;
    double time = 0;
    int frame = 0;

    static Alarm In(float seconds, bool isScaled) {
        return {isScaled, (isScaled ? Time::Now() : Time::UnscaledNow()) + seconds, Time::FrameCount()};
    }

    // Not due in the frame it was set, so a wait of 0 seconds ends in the next frame at the
    // earliest. A scaled alarm also needs time to be moving: set for 0.5 at time 2, it is due from
    // about 2.5, but not while the scale is 0.
    bool IsDue() const {
        if (Time::FrameCount() == frame) return false;
        return isScaled ? Time::Delta() > 0 && Time::Now() + ROUNDING >= time : Time::UnscaledNow() + ROUNDING >= time;
    }
};

// In both, an empty owner marks one that is over.
struct RunningRoutine {
    Ref<Component> owner;
    RoutineId id;
    Routine routine;
    Wait::Kind waitsFor = Wait::Kind::Seconds;
    Alarm alarm;
};

struct DelayedCall {
    Ref<Component> owner;
    std::string operation;
    Operations::Call call;
    Alarm alarm;
    float interval;
};

struct Schedule {
    // Held by pointer, because a running routine may start another: the list can then grow while
    // Advance still holds a reference to the entry.
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<std::unique_ptr<DelayedCall>> calls;
    RoutineId lastId = 0;
};
PerRun<Schedule> schedule;

void Advance(RunningRoutine& running) {
    const Wait* wait = nullptr;
    Guarded(*running.owner, [&] { wait = running.routine.Advance(); });
    // A routine that hands back no wait is over, and so is one that Guarded left without a result.
    if (!wait) {
        running.owner = {};
        return;
    }
    // A routine that stopped itself has an empty owner by now, and setting its wait does not
    // revive it.
    running.waitsFor = wait->kind;
    running.alarm = Alarm::In(wait->seconds, wait->kind == Wait::Kind::Seconds);
}

template <class Test>
void AdvanceThose(Test isReady) {
    const auto& routines = schedule->routines;
    // The count is taken beforehand, so routines started during the pass are left for a later one;
    // Start has already run them to their first wait.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (routines[i]->owner && isReady(*routines[i])) Advance(*routines[i]);
}

}  // namespace

// Returns 0 when nothing was started. Real ids begin at 1, since Stop takes 0 to mean all of an
// owner's routines.
RoutineId Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.IsAlive() || !owner.Object().IsActive()) return 0;
    // Kept in a local, because the routine may start others during Advance and so raise the last
    // id.
    const RoutineId id = ++schedule->lastId;
    Advance(*schedule->routines.emplace_back(
        std::make_unique<RunningRoutine>(RunningRoutine{owner, id, std::move(routine)})));
    return id;
}

void Scheduler::Stop(const Component& owner, RoutineId id) {
    for (const auto& running : schedule->routines)
        if (running->owner.Get() == &owner && (id == 0 || running->id == id)) running->owner = {};
}

void Scheduler::StopRoutinesOfInactiveObjects() {
    for (const auto& running : schedule->routines)
        if (running->owner && !running->owner->Object().IsActive()) running->owner = {};
}

void Scheduler::Invoke(Component& owner, std::string_view operation, float delay, float interval) {
    // The name is looked up now, so a wrong one throws here and not when the delay is over.
    auto call = Operations::Find(owner, operation);
    if (!call) throw Error(fmt::format("there is no operation \"{}\" to call", operation));
    schedule->calls.push_back(std::make_unique<DelayedCall>(
        DelayedCall{owner, std::string(operation), std::move(call), Alarm::In(delay, true), interval}));
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view operation) {
    for (const auto& delayed : schedule->calls)
        if (delayed->owner.Get() == &owner && (operation.empty() || delayed->operation == operation))
            delayed->owner = {};
}

void Scheduler::AfterPhysicsStep() {
    AdvanceThose([](const RunningRoutine& running) { return running.waitsFor == Wait::Kind::PhysicsStep; });
}

void Scheduler::AfterFrame() {
    AdvanceThose([](const RunningRoutine& running) {
        return (running.waitsFor == Wait::Kind::Seconds || running.waitsFor == Wait::Kind::RealSeconds) &&
               running.alarm.IsDue();
    });

    const auto& calls = schedule->calls;
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& delayed = *calls[i];
        if (!delayed.owner || !delayed.alarm.IsDue()) continue;
        const Component& owner = *delayed.owner;
        // Counts from the moment it was due, not from now, so lateness does not add up: due at 2.0
        // and called at 2.01 with an interval of 0.5, it is next due at 2.5.
        delayed.alarm.time += delayed.interval;
        // Settled before the call, so that a repeating operation can cancel itself from inside and
        // stay cancelled. The owner reference was taken above because this empties the entry's
        // own.
        if (delayed.interval <= 0) delayed.owner = {};
        Guarded(owner, [&] { delayed.call({}); });
    }
}

void Scheduler::AtEndOfFrame() {
    AdvanceThose([](const RunningRoutine& running) { return running.waitsFor == Wait::Kind::EndOfFrame; });
}

void Scheduler::DropFinished() {
    std::erase_if(schedule->routines, [](const auto& running) { return !running->owner; });
    std::erase_if(schedule->calls, [](const auto& delayed) { return !delayed->owner; });
}

}  // namespace vermel
