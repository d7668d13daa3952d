/*
 * Drives three random visual rhythms with routines and tweens: blocks that alternate, a sprite
 * that flashes and a mask that fades once. The classes share no state, and each begins its timing
 * in OnStarted. The block swap also listens for the end of the game, which halts its otherwise
 * endless loop.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "play/game_manager.h"

namespace vermel {

/// Shows its "Red" and its "Blue" blocks in turn, until the level ends.
class VisibleBlocksController : public Component {
public:
    void OnEnabled() override {
        // Stopping the routine changes no block, so the colour on show at that moment stays.
        if (const auto game = GameManager::Instance()) game->OnGameEnd.Add(this, [this](bool) { StopAllRoutines(); });
    }

    void OnStarted() override { Start(Swap()); }

private:
    Routine Swap() {
        // Gathered once, before the first swap, so blocks added later don't take part.
        const auto blocks = Object().GetAllInChildren<BoxCollider>();
        for (bool isRedBlock = Random::Coin();; isRedBlock = !isRedBlock) {
            for (const auto& block : blocks) {
                if (block->Object().NameContains("Red")) block->Object().SetActive(isRedBlock);
                // The tests are separate: a block with neither word in its name is left alone, and
                // one with both follows this line.
                if (block->Object().NameContains("Blue")) block->Object().SetActive(!isRedBlock);
            }
            co_await Seconds(Random::Range(1.f, 2.f));
        }
    }
};
REGISTER_COMPONENT(VisibleBlocksController);

/// Shows its sprite in short flashes, a random dark time apart.
class FlashLight : public Component {
public:
    void Describe(Settings& settings) override { settings.AddRange("min", Min, "max", Max); }
    void OnStarted() override { Start(Flash()); }

private:
    Routine Flash() {
        for (const auto sprite = Get<SpriteRenderer>();;) {
            // Until this first wait is over, the sprite keeps the state that the scene gave it.
            co_await Seconds(Random::Range(Min, Max));
            sprite->SetEnabled(true);
            co_await Seconds(Random::Range(0.1f, 0.25f));
            sprite->SetEnabled(false);
        }
    }

    float Min = 0;
    float Max = 0;
};
REGISTER_COMPONENT(FlashLight);

/// Fades its sprite's material in and out again, once.
class WhiteMaskController : public Component {
public:
    void OnStarted() override {
        SpriteRenderer& mask = *Get<SpriteRenderer>();
        // The steps run one after another: a wait of 2 to 2.5 s, then 1 s in and 1 s out, so the
        // mask is gone 4 to 4.5 s after the start.
        Sequence(*this)
            .Wait(Random::Range(2.f, 2.5f))
            .Add(Tween::FadeMaterialTo(mask, 1, 1))
            .Add(Tween::FadeMaterialTo(mask, 0, 1));
    }
};
REGISTER_COMPONENT(WhiteMaskController);

}  // namespace vermel
