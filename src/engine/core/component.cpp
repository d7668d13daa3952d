/*
 * Forwards a component's routines and delayed calls to the Scheduler and its switch to Lifecycle,
 * and keeps the table through which a class name leads to its factory.
 */
#include "engine/core/component.h"

#include <map>

#include "engine/core/lifecycle.h"
#include "engine/core/scheduler.h"
#include "engine/core/type_name.h"

namespace vermel {
namespace {

auto& Registry() {
    // Built on first use, because registrations run during static initialization, whose order
    // across source files is not fixed.
    static std::map<std::string, ComponentFactory, std::less<>> registry;
    return registry;
}

// Both parameters are taken by value so that they live in the coroutine's frame past the wait,
// when After has long returned.
Routine WaitThenAct(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

std::string Component::TypeName() const {
    return ShortTypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    // Before creation only the flag changes; Lifecycle reads it once the object becomes active.
    if (_isCreated) Lifecycle::Refresh(*this);
}

RoutineId Component::Start(Routine routine) {
    return Scheduler::Start(*this, std::move(routine));
}

void Component::Stop(RoutineId id) {
    // The Scheduler takes 0 as every routine, so an unset id must stop here.
    if (id != 0) Scheduler::Stop(*this, id);
}

void Component::StopAllRoutines() {
    Scheduler::Stop(*this, 0);
}

RoutineId Component::After(float seconds, std::function<void()> action) {
    return Start(WaitThenAct(seconds, std::move(action)));
}

void Component::Invoke(std::string_view operation, float delay) {
    Scheduler::Invoke(*this, operation, delay, 0);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float interval) {
    Scheduler::Invoke(*this, operation, delay, interval);
}

void Component::CancelInvoke(std::string_view operation) {
    Scheduler::CancelInvoke(*this, operation);
}

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    const bool isNew = Registry().emplace(name, factory).second;
    if (!isNew) throw Error("two component classes are named " + std::string(name));
    return true;
}

ComponentFactory FindComponentFactory(std::string_view name) {
    const auto found = Registry().find(name);
    return found != Registry().end() ? found->second : nullptr;
}

std::vector<std::string> RegisteredComponentNames() {
    std::vector<std::string> names;
    for (const auto& entry : Registry()) names.push_back(entry.first);
    return names;
}

}  // namespace vermel
