#pragma once

namespace vermel {

/// Has `release(state)` called when the running `Engine` ends, after all objects are gone; the latest first.
void AtEndOfRun(void (*release)(void*), void* state);

/// Static state that belongs to one run of the game. It is made on first use and dropped with the `Engine`, so that
/// tests and tools can start the game many times in one process.
template <class T>
class PerRun {
public:
    T* operator->() { return &**this; }
    T& operator*() {
        if (!_value) {
            _value = new T();
            AtEndOfRun(&Release, this);
        }
        return *_value;
    }

private:
    static void Release(void* state) {
        auto& self = *static_cast<PerRun*>(state);
        delete self._value;
        self._value = nullptr;
    }

    T* _value = nullptr;
};

/// Drops all `PerRun` state. The `Engine` calls it.
void EndRun();

}  // namespace vermel
