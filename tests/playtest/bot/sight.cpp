#include "playtest/bot/sight.h"

#include "Scripts/Constants/AutoCreating/TagName.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "play/cup/udon_cylinder.h"
#include "play/strand/udon_fragment.h"

namespace vermel {
namespace {

/// Art at least this opaque where a tip is hides it.
constexpr float HIDING_ALPHA = 0.75f;
/// Velocities kept for reading how a strand speeds up: a fifth of a second.
constexpr std::size_t KEPT_VELOCITIES = 12;
constexpr std::size_t FEWEST_VELOCITIES = 6;
/// In units a second: how far the velocities of a free fall may stray from a straight line.
constexpr float STRAIGHT_ENOUGH = 0.12f;
/// Slower than this, a strand is taken to be held up, and would fall as strands do.
constexpr float FALLING_SPEED = 0.5f;
/// How hard strands are seen to be pulled down in most levels, in units a second squared, as a player learns in the
/// first few.
constexpr float USUAL_PULL = -29.4f;

/// The world's pictures in the order in which they are drawn, without those of strands, which never hide each other
/// wholly.
struct Drawn {
    struct Cover {
        std::size_t order;
        Rect bounds;
        const SpriteRenderer* picture;
    };

    explicit Drawn(const Rect& view) {
        const std::vector<Renderer*> order = Graphics::WorldOrder();
        for (std::size_t i = 0; i < order.size(); ++i) {
            const auto* picture = dynamic_cast<const SpriteRenderer*>(order[i]);
            if (!picture) continue;
            orderOf.emplace(picture, i);
            if (picture->Object().Get<UdonFragment>() || !picture->GetSprite() ||
                picture->ShownColor().a < HIDING_ALPHA)
                continue;
            const Rect bounds = picture->Bounds();
            if (bounds.Overlaps(view)) covers.push_back({i, bounds, picture});
        }
    }

    /// Whether a player sees a picture at a point of it.
    bool Shows(const SpriteRenderer& picture, Vec2 point) const {
        const auto found = orderOf.find(&picture);
        if (found == orderOf.end() || picture.ShownColor().a <= 0 || !picture.ShowsAt(point)) return false;
        return std::ranges::none_of(covers, [&](const Cover& cover) {
            return cover.order > found->second && cover.bounds.Contains(point) && cover.picture->ShowsAt(point) &&
                   cover.picture->AlphaAt(point) * cover.picture->ShownColor().a >= HIDING_ALPHA;
        });
    }

    std::unordered_map<const SpriteRenderer*, std::size_t> orderOf;
    std::vector<Cover> covers;
};

/// Points looked at along each diagonal, and across the part on the screen, of a picture that does not show at once.
constexpr int DIAGONAL_POINTS = 16;
constexpr int GRID_POINTS = 5;

/// Whether a player sees some of a picture: its middle, or a point halfway from there to a corner; failing those,
/// anywhere on its part of the screen, along its diagonals, where a long slanted picture such as a stick lies, or
/// across it.
bool IsAnyShown(const Drawn& drawn, const SpriteRenderer& picture, const Rect& view) {
    const Rect bounds = picture.Bounds();
    const Vec2 middle = bounds.Center(), half = bounds.Size() / 4.f;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec2 point = middle + corner * half;
        if (view.Contains(point) && drawn.Shows(picture, point)) return true;
    }
    const Rect part{{std::max(bounds.min.x, view.min.x), std::max(bounds.min.y, view.min.y)},
                    {std::min(bounds.max.x, view.max.x), std::min(bounds.max.y, view.max.y)}};
    const auto isShownBetween = [&](Vec2 from, Vec2 to, int points) {
        // Only the stretch on the screen: where both coordinates are within the part.
        float first = 0, last = 1;
        for (int axis = 0; axis < 2; ++axis) {
            const float start = axis ? from.y : from.x, step = axis ? to.y - from.y : to.x - from.x;
            const float low = axis ? part.min.y : part.min.x, high = axis ? part.max.y : part.max.x;
            if (std::abs(step) < 1e-6f) {
                if (start < low || start > high) return false;
                continue;
            }
            const float a = (low - start) / step, b = (high - start) / step;
            first = std::max(first, std::min(a, b));
            last = std::min(last, std::max(a, b));
        }
        for (int i = 0; i <= points && first <= last; ++i) {
            const Vec2 point = from + (to - from) * (first + (last - first) * float(i) / float(points));
            if (drawn.Shows(picture, point)) return true;
        }
        return false;
    };
    if (isShownBetween(bounds.min, bounds.max, DIAGONAL_POINTS) ||
        isShownBetween({bounds.min.x, bounds.max.y}, {bounds.max.x, bounds.min.y}, DIAGONAL_POINTS))
        return true;
    for (int row = 0; row < GRID_POINTS; ++row) {
        const float y = part.min.y + part.Size().y * (float(row) + 0.5f) / GRID_POINTS;
        if (isShownBetween({part.min.x, y}, {part.max.x, y}, GRID_POINTS - 1)) return true;
    }
    return false;
}

/// The decoys' pictures, which a player tells from a real strand's at a glance.
bool LooksLikeDecoy(const SpriteRenderer& picture) {
    const std::string name = picture.GetSprite().Name();
    return name.starts_with("ball_2") || name.starts_with("ball_5");
}

void LookAtCup(Sight& sight, Rect& shown) {
    const Ref<UdonBase> cup = FindFirst<UdonCylinder>() ? FindFirst<UdonCylinder>() : FindFirst<UdonBase>();
    if (!cup) return;
    sight.cup = cup->Object().Position();
    sight.cupAngle = cup->Object().Angle();
    bool isFirst = true;
    for (const auto& picture : cup->Object().GetAllInChildren<SpriteRenderer>()) {
        if (!picture->IsEnabled() || !picture->GetSprite() || picture->ShownColor().a <= 0) continue;
        const Rect bounds = picture->Bounds();
        shown = isFirst ? bounds : shown.Including(bounds.min).Including(bounds.max);
        isFirst = false;
    }
    for (const auto& walls : cup->Object().GetAllInChildren<PolygonCollider>()) {
        if (!walls->Object().HasTag(TagName::CYLINDER)) continue;
        sight.cup = walls->Object().Position();
        sight.cupWidth = walls->Bounds().Size().x;
        return;
    }
}

/// A strand is whatever holds tips: one that a level keeps rigid has no `Udon` yet.
void LookAtStrand(Sight& sight, SceneObject& holder, const Rect& view, const Drawn& drawn, const Rect& cup) {
    Sight::Strand strand{{holder.Id(), holder.Name()}};
    bool looksLikeDecoy = false, isAllInCup = true;
    for (const auto& tip : holder.Children()) {
        const auto picture = tip->Get<SpriteRenderer>();
        if (!picture || !tip->IsActive() || !picture->IsEnabled() || !tip->Get<UdonFragment>()) continue;
        const Vec2 position = tip->Position();
        if (!view.Contains(position) || !drawn.Shows(*picture, position)) continue;
        looksLikeDecoy |= LooksLikeDecoy(*picture);
        isAllInCup &= cup.Contains(position);
        if (!tip->Get<Rigidbody>()) continue;
        strand.bounds = strand.tips.empty() ? Rect{position, position} : strand.bounds.Including(position);
        strand.position += position;
        strand.tips.emplace_back(tip->Id(), position);
    }
    if (strand.tips.empty()) return;
    strand.position /= float(strand.tips.size());
    strand.isReal = !looksLikeDecoy;
    strand.isIn = isAllInCup;
    sight.strands.push_back(std::move(strand));
}

/// From the tips that showed in both frames, so that one coming into view does not seem to jump.
void ReadMotion(Sight::Strand& strand, const Sight::Strand& earlier) {
    Vec2 moved;
    int common = 0;
    for (const auto& [id, position] : strand.tips) {
        const auto before = std::ranges::find(earlier.tips, id, &std::pair<Identity, Vec2>::first);
        if (before != earlier.tips.end()) moved += position - before->second, ++common;
    }
    if (common == 0) return;
    strand.velocity = moved / float(common) / Time::Delta();
    strand.velocities = earlier.velocities;
    strand.velocities.push_back(strand.velocity);
    if (strand.velocities.size() > KEPT_VELOCITIES) strand.velocities.erase(strand.velocities.begin());

    // The slope of a straight line through the velocities, by least squares.
    const std::size_t count = strand.velocities.size();
    if (count < FEWEST_VELOCITIES || strand.velocity.y > -FALLING_SPEED) return;
    const float middle = float(count - 1) / 2;
    Vec2 sum, mean;
    float spread = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sum += (float(i) - middle) * strand.velocities[i];
        spread += (float(i) - middle) * (float(i) - middle);
        mean += strand.velocities[i] / float(count);
    }
    const Vec2 slope = sum / spread;
    float missed = 0;
    for (std::size_t i = 0; i < count; ++i)
        missed = std::max(missed, Length(strand.velocities[i] - mean - slope * (float(i) - middle)));
    // Only a free fall keeps to a line; a knock or a slide speeds it up for a moment only.
    if (missed > STRAIGHT_ENOUGH) return;
    // What pulls it, beside the air that slows all strands alike.
    const Vec2 pull = slope / Time::Delta() + Sight::Strand::AIR * strand.velocity;
    strand.acceleration = {std::clamp(pull.x, USUAL_PULL / 2, -USUAL_PULL / 2),
                           std::clamp(pull.y, 2 * USUAL_PULL, 0.f)};
}

}  // namespace

Sight Sight::Take(const Sight& before) {
    Sight sight{.time = before.time + Time::Delta()};
    const Rect view = Camera::Main()->View();
    const Drawn drawn(view);
    Rect cup;
    LookAtCup(sight, cup);

    for (const auto& object : AllObjects()) {
        if (object->Get<UdonFragment>()) {
            const auto holder = object->Parent();
            if (holder && holder->GetInChildren<UdonFragment>()->Object().Id() == object->Id())
                LookAtStrand(sight, *holder, view, drawn, cup);
            continue;
        }
        // A group counts as seen by its first picture, so that a plan can ask for it by the group's name.
        const auto picture = object->GetInChildren<SpriteRenderer>();
        if (picture && picture->IsEnabled() && picture->GetSprite() && picture->Bounds().Overlaps(view) &&
            IsAnyShown(drawn, *picture, view))
            sight.things.push_back(
                {object->Id(), object->Name(), object->Position(), object->Angle(), picture->Bounds()});
    }
    for (Strand& strand : sight.strands) {
        strand.acceleration = {0, USUAL_PULL};
        const auto earlier = std::ranges::find(before.strands, strand.id, &Strand::id);
        if (earlier != before.strands.end() && Time::Delta() > 0) ReadMotion(strand, *earlier);
    }
    for (Thing& thing : sight.things) {
        const auto earlier = std::ranges::find(before.things, thing.id, &Thing::id);
        if (earlier != before.things.end() && Time::Delta() > 0)
            thing.velocity = (thing.position - earlier->position) / Time::Delta();
    }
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
