#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace vermel {

/// What a routine can `co_await`, besides another `Routine`. Every wait lasts at least until its kind next comes round.
struct Wait {
    enum class Kind { Seconds, RealSeconds, PhysicsStep, EndOfFrame };
    Kind kind = Kind::Seconds;
    float seconds = 0;
};

/// Scaled time. It never ends in the frame in which it began, nor while the time scale is 0.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// After the next frame's `OnFrame`, also while the time scale is 0.
inline Wait NextFrame() {
    return RealSeconds(0);
}
/// After the next physics step and its contacts.
inline Wait PhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
/// After drawing, before destruction.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Timed behaviour as a coroutine. It does nothing until a component starts it or another routine awaits it.
///
/// Take parameters by value and hold objects by `Ref`: anything may be destroyed during a wait. Write routines as
/// functions, not as lambdas, whose captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> awaited;  // Lives in this routine's frame.
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Routine&& inner) {
            awaited = inner._handle;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    /// Runs up to the next wait and returns it, or null at the end. Throws what the routine throws.
    const Wait* Advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

/// Names a started routine, to stop it. 0 names none.
using RoutineId = unsigned long;

}  // namespace vermel
