#include "playtest/bot/sight.h"

#include "Scripts/Constants/AutoCreating/TagName.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "play/cup/udon_cylinder.h"
#include "play/strand/udon.h"
#include "play/strand/udon_fragment.h"

namespace vermel {
namespace {

template <class Thing>
void ReadVelocities(std::vector<Thing>& now, const std::vector<Thing>& before) {
    for (Thing& thing : now) {
        const auto earlier = std::ranges::find(before, thing.id, &Thing::id);
        if (earlier != before.end() && Time::Delta() > 0)
            thing.velocity = (thing.position - earlier->position) / Time::Delta();
    }
}

void LookAtCup(Sight& sight) {
    const Ref<UdonBase> cup = FindFirst<UdonCylinder>() ? FindFirst<UdonCylinder>() : FindFirst<UdonBase>();
    if (!cup) return;
    sight.cup = cup->Object().Position();
    sight.cupAngle = cup->Object().Angle();
    for (const auto& walls : cup->Object().GetAllInChildren<PolygonCollider>()) {
        if (!walls->Object().HasTag(TagName::CYLINDER)) continue;
        sight.cup = walls->Object().Position();
        sight.cupWidth = walls->Bounds().Size().x;
        return;
    }
}

/// A strand is whatever holds tips: one that a level keeps rigid has no `Udon` yet.
void LookAtStrand(Sight& sight, SceneObject& holder, const Rect& view) {
    const auto udon = holder.Get<Udon>();
    Sight::Strand strand{{holder.Id(), holder.Name()}, !udon || !udon->IsFake(), udon && udon->IsIn()};
    int tips = 0;
    bool isSeen = false;
    for (const auto& tip : holder.Children()) {
        const auto body = tip->Get<Rigidbody>();
        if (!body || !tip->IsActive() || !tip->Get<UdonFragment>()) continue;
        const Vec2 position = tip->Position();
        strand.bounds = tips++ == 0 ? Rect{position, position} : strand.bounds.Including(position);
        strand.position += position;
        strand.gravity = Physics::Gravity().y * body->GravityScale();
        strand.drag = body->Drag();
        isSeen |= view.Contains(position) && tip->Get<SpriteRenderer>()->IsEnabled();
    }
    if (!isSeen) return;
    strand.position /= float(tips);
    sight.strands.push_back(strand);
}

}  // namespace

Sight Sight::Take(const Sight& before) {
    Sight sight{.time = before.time + Time::Delta()};
    const Rect view = Camera::Main()->View();
    LookAtCup(sight);

    for (const auto& object : AllObjects()) {
        if (object->Get<UdonFragment>()) {
            const auto holder = object->Parent();
            if (holder && holder->GetInChildren<UdonFragment>()->Object().Id() == object->Id())
                LookAtStrand(sight, *holder, view);
            continue;
        }
        // A group counts as seen by its first picture, so that a plan can ask for it by the group's name.
        const auto picture = object->GetInChildren<SpriteRenderer>();
        if (picture && picture->IsEnabled() && picture->GetSprite() && picture->Bounds().Overlaps(view))
            sight.things.push_back(
                {object->Id(), object->Name(), object->Position(), object->Angle(), picture->Bounds()});
    }
    ReadVelocities(sight.strands, before.strands);
    ReadVelocities(sight.things, before.things);
    return sight;
}

const Sight::Thing* Sight::Find(std::string_view name) const {
    const auto found = FindAll(name);
    return found.empty() ? nullptr : found.front();
}

std::vector<const Sight::Thing*> Sight::FindAll(std::string_view name) const {
    std::vector<const Thing*> found;
    for (const Thing& thing : things)
        if (thing.name.find(name) != std::string::npos) found.push_back(&thing);
    return found;
}

}  // namespace vermel
