#include "playtest/bot/plan.h"

namespace vermel {
namespace {

/// Waits under the spout, which is over the gap between the knives.
const PlanFor stage5(5, [](const Sight& sight, Intent& intent) { intent.x = sight.Find("Spout")->position.x; });

const PlanFor stage59(59, [](const Sight&, Intent& intent) { intent.hazards = {"Beam"}; });

/// Bumps the button whenever the board is about to be over the next knife.
const PlanFor stage71(71, [pressedAt = -1.f](const Sight& sight, Intent& intent) mutable {
    const auto* board = sight.Find("ChoppingBoard");
    if (!board) return;
    const auto knives = sight.FindAll("Dagger");
    const auto next = std::ranges::find_if(knives, [](const auto* knife) { return knife->position.y < 0; });
    if (next != knives.end() && sight.time - pressedAt > 1.2f &&
        std::abs(board->position.x + board->velocity.x * 0.35f - (*next)->position.x) < 0.4f)
        pressedAt = sight.time;
    intent.x = sight.time - pressedAt < 0.15f ? 1.9f : 1.1f;
});

}  // namespace
}  // namespace vermel
