/*
 * Runs nested routines from the innermost outward until one reaches a wait or the outermost ends.
 */
#include "engine/core/routine.h"

namespace vermel {
namespace {

const Wait* Resume(std::coroutine_handle<Routine::promise_type> handle) {
    auto& promise = handle.promise();
    while (true) {
        if (promise.awaited) {
            if (const Wait* wait = Resume(promise.awaited)) return wait;
            // Cleared before resuming, since the awaited routine's frame may go as soon as this
            // one runs on.
            promise.awaited = {};
        }
        handle.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
        if (handle.done()) return nullptr;
        if (!promise.awaited) return &promise.wait;
    }
}

}  // namespace

const Wait* Routine::Advance() {
    return Resume(_handle);
}

}  // namespace vermel
