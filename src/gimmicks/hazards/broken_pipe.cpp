/*
 * Breaks the scene's cup and ends the level as lost. Hazards come in through a static check on the
 * name of what they touched; the break itself is also registered as an operation. It hides the
 * extras, enables the tweens on both halves, stops the hazards and then ends the game.
 */
#include "gimmicks/hazards/broken_pipe.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/tween/tween_components.h"
#include "play/cup/udon_cylinder.h"
#include "play/game_manager.h"
#include "save/common_define.h"

namespace vermel {

bool BrokenPipe::BreakIfHit(const Collider& touched) {
    // The cup is looked up in the scene, not taken from the collider, so false means either
    // another name or no cup.
    const auto cup = touched.Object().NameContains(HIT_AREA) ? FindFirst<BrokenPipe>() : nullptr;
    if (cup) cup->ActiveTween();
    return bool(cup);
}

void BrokenPipe::Describe(Settings& settings) {
    settings.Require("frontPipe", _frontPipe);
    settings.Require("behintPipe", _behintPipe);
}

void BrokenPipe::Expose(Operations& operations) {
    operations.Add("ActiveTween", this, &BrokenPipe::ActiveTween);
}

void BrokenPipe::OnStarted() {
    constexpr float TALL_SCREEN_FALL = 1.5f;
    if (!CommonDefine::IsIPhoneX() || ListNeedHide.empty()) return;
    // The break enables the tweens as they stand, so the fall is stretched here: at a device scale
    // of 1, a target of -4 becomes -6.
    for (const auto& half : {_frontPipe, _behintPipe})
        if (const auto fall = half->Get<PositionTween>())
            fall->to.y *= TALL_SCREEN_FALL * CommonDefine::GetDeviceScale();
}

void BrokenPipe::ActiveTween() {
    for (const auto& extra : ListNeedHide)
        if (extra) extra->SetActive(false);
    for (const auto& child : Object().Children())
        if (child->NameContains("CylinderEffectHard")) child->SetActive(false);

    for (const auto& half : {_frontPipe, _behintPipe})
        for (const auto& tween : half->GetAll<TweenComponent>()) tween->SetEnabled(true);

    using Kind = StoppedByCupBreak::Kind;
    StopFirst(Kind::KnifeThrower);
    StopFirst(Kind::AxeThrower);
    if (const auto cup = FindFirst<UdonCylinder>()) cup->DestroyCylinder();
    StopFirst(Kind::FallingLedges);
    if (const auto game = GameManager::Instance()) game->GameEnd(false);
}

void BrokenPipe::StopFirst(StoppedByCupBreak::Kind kind) {
    const auto all = FindAll<StoppedByCupBreak>();
    const auto first = std::ranges::find(all, kind, [](const auto& stopped) { return stopped->CupBreakKind(); });
    if (first != all.end()) (*first)->OnCupBreak();
}

REGISTER_COMPONENT(BrokenPipe);

}  // namespace vermel
