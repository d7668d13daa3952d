#pragma once

#include <box2d/box2d.h>

#include "engine/physics/collider_link.h"

namespace vermel {

/// Gathers which colliders touch during a step, and afterwards tells their objects what began, lasted and ended.
class TouchLog {
public:
    /// Of several notes on one pair in a step, the first counts.
    void NoteContact(b2Contact& contact);
    void NoteOverlap(const ColliderLink& a, const ColliderLink& b);
    bool HasOverlap(const ColliderLink& a, const ColliderLink& b) const;

    /// Pairs are reported in the order in which their colliders joined the world; those that parted come first.
    void Report();

private:
    struct Key {
        int older;
        int newer;
        bool isTrigger;

        auto operator<=>(const Key&) const = default;
    };

    /// As the older collider sees it.
    struct Touch {
        Key key;
        Ref<Collider> colliders[2];
        Vec2 point;
        Vec2 normal;
        Vec2 relativeVelocity;
    };

    struct Phase {
        void (Component::*contact)(const Contact&);
        void (Component::*trigger)(Collider&);
    };

    static Key KeyOf(const ColliderLink& a, const ColliderLink& b, bool isTrigger);
    static bool Has(const std::vector<Touch>& touches, Key key);
    /// Null if the pair is noted already.
    Touch* Add(const ColliderLink& a, const ColliderLink& b, bool isTrigger);
    void Tell(const Touch& touch, Phase phase);

    // Both sorted by key.
    std::vector<Touch> _now;
    std::vector<Touch> _before;
    std::vector<Ref<Component>> _listeners;
};

}  // namespace vermel
