/*
 * Chooses the cup's place from a single sight of the level. A simulated fall gives each strand a
 * landing place and time, the times pick the strand to go for, and its landing place becomes the
 * aim unless it is stuck on the rim. Dodging is a separate, later step, so that a plan can change
 * the aim first. Only the aim keeps state between calls: the last nudge and its time.
 */
#include "playtest/bot/catcher.h"

namespace vermel {
namespace {

constexpr float LONGEST_FALL = 3;
constexpr float FALL_STEP = 0.01f;
constexpr float NUDGE_INTERVAL = 0.6f;
constexpr float RESTING_SPEED = 1.5f;

constexpr float DODGE_SECONDS = 0.9f;
constexpr float CROSSING_SECONDS = 0.6f;  // The time to react, and to get past.
constexpr float DODGE_MARGIN = 0.25f;
constexpr float HALF_SCREEN = 3.4f;
constexpr float DODGE_STEP = 0.1f;

}  // namespace

Catcher::Landing Catcher::Land(const Sight::Strand& strand, float height) {
    Vec2 position = strand.position, velocity = strand.velocity;
    float seconds = 0;
    // A rising strand is followed over its peak even from below the height. One already below and
    // not rising lands at once, where it is.
    for (; seconds < LONGEST_FALL && (position.y > height || velocity.y > 0); seconds += FALL_STEP) {
        velocity = (velocity + strand.acceleration * FALL_STEP) / (1 + Sight::Strand::AIR * FALL_STEP);
        position += velocity * FALL_STEP;
    }
    return {position.x, seconds};
}

const Sight::Strand* Catcher::Wanted(const Sight& sight) {
    const Sight::Strand* wanted = nullptr;
    float soonest = 0;
    for (const Sight::Strand& strand : sight.strands) {
        if (!strand.isReal || strand.isIn) continue;
        // One that is really falling comes before one that only could.
        const float seconds =
            Land(strand, sight.cup.y).seconds + (strand.velocity.y < -RESTING_SPEED ? 0 : LONGEST_FALL);
        if (!wanted || seconds < soonest) wanted = &strand, soonest = seconds;
    }
    return wanted;
}

std::optional<float> Catcher::Aim(const Sight& sight) {
    const Sight::Strand* strand = Wanted(sight);
    if (!strand) return {};

    const float offset = strand->position.x - sight.cup.x;
    const bool isOnRim = std::abs(strand->position.y - sight.cup.y) < 0.6f && std::abs(offset) < sight.cupWidth &&
                         std::abs(strand->velocity.y) < RESTING_SPEED;
    if (!isOnRim) return Land(*strand, sight.cup.y).x;

    // A strand on the rim rides along with the cup, so chasing it would never end: jerk, then watch.
    if (sight.time - _nudgedAt > NUDGE_INTERVAL) {
        _nudgedAt = sight.time;
        // A strand well off the middle is chased by its offset; a centred one gets a jerk of 0.4
        // towards the middle of the screen, so a cup at 1 goes to 0.6.
        _nudgeTo = sight.cup.x + (std::abs(offset) > 0.15f ? offset : std::copysign(0.4f, -sight.cup.x));
    }
    return _nudgeTo;
}

float Catcher::Dodge(const Sight& sight, float cupX, float x, const std::vector<std::string>& hazards) {
    struct Threat {
        float x, reach, seconds;
    };
    std::vector<Threat> threats;
    for (const std::string& name : hazards) {
        for (const Sight::Thing* hazard : sight.FindAll(name)) {
            const float height = hazard->bounds.min.y - sight.cup.y;
            // Skipping what hovers, rises or barely sinks also keeps the division below away from
            // zero.
            if (height > 0 && hazard->velocity.y > -0.3f) continue;
            const float seconds = height > 0 ? height / -hazard->velocity.y : 0;
            if (seconds < DODGE_SECONDS)
                threats.push_back({hazard->bounds.Center().x + hazard->velocity.x * seconds,
                                   (hazard->bounds.Size().x + sight.cupWidth) / 2 + DODGE_MARGIN, seconds});
        }
    }
    const auto cost = [&](float place) {
        float total = std::abs(place - x);
        for (const Threat& threat : threats) {
            // Any overlap costs over 100, more than the longest walk, and sooner hits cost more:
            // an overlap of 0.2 in 0.4 seconds costs 120 * 1.5 = 180.
            if (const float overlap = threat.reach - std::abs(place - threat.x); overlap > 0)
                total += (100 + 100 * overlap) * (1 + DODGE_SECONDS - threat.seconds);
            const bool crosses = (place - threat.x) * (cupX - threat.x) < 0;
            if (crosses && threat.seconds < CROSSING_SECONDS) total += 300;
        }
        return total;
    };
    // Without threats the loop never runs and the wanted place comes back unchanged.
    float best = x;
    for (float place = -HALF_SCREEN; !threats.empty() && place <= HALF_SCREEN; place += DODGE_STEP)
        if (cost(place) < cost(best)) best = place;
    return best;
}

}  // namespace vermel
