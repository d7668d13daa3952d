#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace vermel {

/// Names one `Tracked` thing for good: a slot is used again only under a new generation.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const Identity&) const = default;
};

/// The base of whatever a `Ref` can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Identity Id() const { return _id; }
    bool IsAlive() const { return _id.IsAlive(); }

protected:
    /// Empties every reference to this, ahead of its memory being freed.
    void Expire();

private:
    Identity _id;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A reference that reads as empty once its target is destroyed. Following an empty one throws an `Error`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _id(target ? target->Id() : Identity{}) {}
    Ref(T& target) : Ref(&target) {}
    /// For a `T` that is an interface of `owner`.
    Ref(T* target, const Tracked& owner) : _target(target), _id(owner.Id()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _id(other.Id()) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    Identity Id() const { return _id; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Identity _id;
};

}  // namespace vermel
