/*
 * Turns tip reports into results for the level. Init has the chain built and Adopt records it,
 * setting how many tips are still outside. Tips then call Goal or GameOver on their strand; when
 * the count runs out, a real strand is reported as caught and a decoy removes itself. Pause and
 * resume arrive through game events, subscribed at creation and dropped in Delete.
 */
#include "play/strand/udon.h"

#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "common/body2d_extension.h"
#include "engine/physics/collider.h"
#include "play/game_manager.h"

namespace vermel {

// Looks at the direct parent alone, so tips must sit right under the strand object.
Ref<Udon> Udon::Of(const Collider& tip) {
    const auto parent = tip.Object().Parent();
    return parent ? parent->Get<Udon>() : nullptr;
}

void Udon::Describe(Settings& settings) {
    settings.Add("tipOriginal", _tipOriginal);
    settings.Add("topTip", _topTip);
    settings.Add("notGoalTipNum", _notGoalTipNum);
    settings.Add("isFake", _isFake);
    settings.Add("fakeColor", _fakeColor);
}

void Udon::OnCreated() {
    if (const auto game = GameManager::Instance()) {
        // Pause is virtual, so this pointer also reaches an override in a derived class.
        game->OnPause.Add(this, &Udon::Pause);
        game->OnResume.Add(this, &Udon::Resume);
    }
}

void Udon::Init(bool isFake, bool isHidden, float length, bool isFlipY, vermel::FakeColor fakeColor) {
    const StrandLook look{isFake, isHidden, isFlipY, fakeColor, GrayBody()};
    const float scale = Object().LocalScale().x;
    const Vec2 start(0, _tipOriginal->LocalPosition().y);
    // Converts the world length into the strand's own space: 1.4 at a scale of 0.5 becomes 2.8. A
    // scale of 0 or a negative length gives a path of no length, from which no tips are built.
    const Vec2 end = start + Vec2(scale != 0 ? std::max(length / scale, 0.f) : 0, 0);
    Adopt(BuildStrandChain(*_tipOriginal, {start, end}, look), look);
}

void Udon::Adopt(const std::vector<Ref<SceneObject>>& tips, const StrandLook& look) {
    _isFake = look.isFake;
    _fakeColor = look.fakeColor;
    // Adds to any number already set. With no tips, the top tip from the settings stays.
    _notGoalTipNum += int(tips.size());
    if (!tips.empty()) _topTip = tips.front();
    Object().SetLayer(_isFake ? LayerNo::SOBA : LayerNo::UDON);
}

void Udon::Goal() {
    ++_tipsIn;
    // With 14 tips, the first 13 calls return here and the 14th brings the count to 0 and goes on.
    if (--_notGoalTipNum > 0) return;
    _isFake ? Delete() : ReportCaught();
}

void Udon::GameOver() {
    _isFake ? Delete() : ReportLost();
}

void Udon::ReportCaught() {
    const auto game = GameManager::Instance();
    // Counts this strand before comparing: with a need of 2, the first strand gives 1 and the
    // second ends the level as won.
    if (game && ++game->CurrentUdonGet >= game->UdonGetGoalNeed()) game->GameEnd(true);
}

void Udon::ReportLost() {
    if (const auto game = GameManager::Instance()) game->GameEnd(false);
}

void Udon::Delete() {
    // Several tips of one strand may report in the same step.
    if (Object().IsBeingDestroyed()) return;
    if (const auto game = GameManager::Instance()) {
        game->OnPause.Remove(this);
        game->OnResume.Remove(this);
    }
    Destroy(Object());
}

void Udon::Pause() {
    for (const auto& body : Object().GetAllInChildren<Rigidbody>()) Body2DExtension::Pause(*body, body->Object());
}

void Udon::Resume() {
    for (const auto& body : Object().GetAllInChildren<Rigidbody>()) Body2DExtension::Resume(*body, body->Object());
}

REGISTER_COMPONENT(Udon);

}  // namespace vermel
