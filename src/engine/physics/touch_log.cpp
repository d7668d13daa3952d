/*
 * Collects the touching pairs of a step in a sorted list, then compares it with the previous list
 * to tell enter, stay and exit apart. Notes are taken while the solver runs; Report calls game
 * code and so has to come after it. Each pair is stored from the older collider's side and
 * mirrored for the newer one.
 */
#include "engine/physics/touch_log.h"

#include "engine/core/lifecycle.h"
#include "engine/physics/solver_math.h"

namespace vermel {

// Serials 7 and 3 give the key 3, 7 in either order. The flag keeps a trigger overlap apart from a
// contact of the same pair.
TouchLog::Key TouchLog::KeyOf(const ColliderLink& a, const ColliderLink& b, bool isTrigger) {
    return {std::min(a.Serial(), b.Serial()), std::max(a.Serial(), b.Serial()), isTrigger};
}

bool TouchLog::Has(const std::vector<Touch>& touches, Key key) {
    return std::ranges::binary_search(touches, key, {}, &Touch::key);
}

// Inserting at the lower bound keeps the list sorted, which the binary search in Has relies on.
// The returned pointer holds only until the next insertion.
TouchLog::Touch* TouchLog::Add(const ColliderLink& a, const ColliderLink& b, bool isTrigger) {
    if (a.Serial() > b.Serial()) return Add(b, a, isTrigger);
    const Key key = KeyOf(a, b, isTrigger);
    const auto place = std::ranges::lower_bound(_now, key, {}, &Touch::key);
    if (place != _now.end() && place->key == key) return nullptr;
    return &*_now.insert(place, {key, {a.Owner(), b.Owner()}});
}

void TouchLog::NoteContact(b2Contact& contact) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    Touch* touch = Add(ColliderLink::Of(a), ColliderLink::Of(b), false);
    // For a new touch the first note comes from BeginContact, before the solver answers the hit,
    // so the velocity kept is that of the approach.
    if (!touch) return;

    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const b2Vec2 point = manifold.points[0];
    const float side = touch->key.older == ColliderLink::Of(a).Serial() ? 1 : -1;
    touch->point = FromSolver(point);
    // The solver's normal points from fixture A to B. The stored one points towards the older
    // collider: if that is A, lying on top of B, (0, -1) becomes (0, 1).
    touch->normal = -side * FromSolver(manifold.normal);
    touch->relativeVelocity = side * FromSolver(b.GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                                a.GetBody()->GetLinearVelocityFromWorldPoint(point));
}

void TouchLog::NoteOverlap(const ColliderLink& a, const ColliderLink& b) {
    Add(a, b, true);
}

bool TouchLog::HasOverlap(const ColliderLink& a, const ColliderLink& b) const {
    return Has(_now, KeyOf(a, b, true));
}

void TouchLog::Report() {
    const auto before = std::exchange(_before, {});
    const auto now = std::exchange(_now, {});
    for (const Touch& touch : before)
        if (!Has(now, touch.key)) Tell(touch, {&Component::OnContactExit, &Component::OnTriggerExit});

    for (const Touch& touch : now) {
        // An earlier handler may have switched either off.
        const bool isOn = std::ranges::all_of(touch.colliders, [](const auto& c) { return c && c->IsRunning(); });
        const bool isNew = !Has(before, touch.key);
        // A known pair that was switched off is kept, so that the next report can send its exit. A
        // new one is dropped, since an exit would then follow no enter. Pushing in the order of
        // the sorted list keeps this one sorted too.
        if (isOn || !isNew) _before.push_back(touch);
        if (!isOn) continue;
        Tell(touch, isNew ? Phase{&Component::OnContactEnter, &Component::OnTriggerEnter}
                          : Phase{&Component::OnContactStay, &Component::OnTriggerStay});
    }
}

void TouchLog::Tell(const Touch& touch, Phase phase) {
    for (const int index : {0, 1}) {
        const Ref<Collider>& own = touch.colliders[index];
        const Ref<Collider>& other = touch.colliders[1 - index];
        if (!own || !other) return;

        // Listeners are gathered before any is called, because a handler may add or destroy
        // components. Each is checked again just before its turn.
        _listeners.clear();
        for (const auto& component : own->Object().Components()) _listeners.emplace_back(*component);
        // A body on the collider's own object is skipped here, or its components would be told
        // twice.
        if (const auto body = own->Body(); body && &body->Object() != &own->Object())
            for (const auto& component : body->Object().Components()) _listeners.emplace_back(*component);

        const float side = index == 0 ? 1 : -1;
        const Contact contact{*own, *other, touch.point, side * touch.normal, side * touch.relativeVelocity};
        for (const auto& reference : _listeners) {
            Component* listener = reference.Get();
            if (!listener || !listener->Object().IsActive() || !own || !other) continue;
            Guarded(*listener, [&] {
                touch.key.isTrigger ? (listener->*phase.trigger)(*other) : (listener->*phase.contact)(contact);
            });
        }
    }
}

}  // namespace vermel
