/*
 * Runs one spin as a chain of routines on top of PrizePopup: RollAnimation() turns the handle and
 * cycles the box's frames, DropCapsule() lets the capsule fall, and OpenCapsule() parts it and
 * pays the coins. Which machine is shown is kept in _isSpecial, which selects the sprites and the
 * layout. The rest positions taken in OnCreated() are the base of later moves, and
 * PutCapsuleAway() returns the parts to their start between spins.
 */
#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/ui/picture.h"
#include "menus/rewards/prize_popup.h"

namespace vermel {

/// The capsule machine: the handle turns, the capsules tumble, and one drops out and opens.
class GachaManager : public PrizePopup {
public:
    GachaManager() : PrizePopup("Gacha_Tap") {}

    void Describe(Settings& settings) override {
        PrizePopup::Describe(settings);
        settings.Require("groupChangePos", _groupChangePos);
        settings.Require("spriteGachaBox", _spriteGachaBox);
        settings.Require("spriteHandle", _spriteHandle);
        settings.Require("spriteCoverParent", _spriteCoverParent);
        settings.Require("spriteBallLeft", _spriteBallLeft);
        settings.Require("spriteBallRight", _spriteBallRight);
        settings.Require("lblCoinsAdd", _lblCoinsAdd);
        settings.Require("particleGachaSpecial", _particleGachaSpecial);
    }

    void Expose(Operations& operations) override {
        operations.Add("GachaTouched", this, &GachaManager::GachaTouched);
        operations.Add("SpecialGachaTouched", this, &GachaManager::SpecialGachaTouched);
        operations.Add("RollTouched", this, &GachaManager::RollTouched);
        operations.Add("RollAgainTouched", this, &GachaManager::RollAgainTouched);
        operations.Add("NoThankTouched", this, &GachaManager::Close);
    }

    void OnCreated() override {
        // Taken before an animation moves these parts, because Dress() and DropCapsule() reckon
        // from them.
        _startGroupPosY = _groupChangePos->LocalPosition().y;
        _startBall = _spriteCoverParent->LocalPosition();
    }

    bool IsSpecialGacha() const { return _isSpecial; }

    void GachaTouched() { RequestOpening(false, false); }
    void SpecialGachaTouched() { RequestOpening(true, false); }

    // No thanks stays due: after a roll-again video closed early it is the popup's only way out.
    void RollAgainTouched() { RequestAnotherSpin(); }

    void RollTouched() {
        HideButtons();
        Start(RollAnimation());
    }

private:
    static constexpr int BODY_FRAMES = 3;
    static constexpr float CROWN_HEIGHT = 40;
    static constexpr float DROP_HEIGHT = 250;
    static constexpr float OPEN_DEGREES = 30;

    void Grant(RewardType type) override {
        // A continue reward offers a spin and then leaves at the next line, as it is neither
        // machine type. _isSpecial keeps its value, so the same machine stays in use.
        if (type == RewardType::ContinueGacha) OfferSpin();
        if (type != RewardType::Gacha && type != RewardType::SpecialGacha) return;
        // Set before Open(), since Machine() and Dress() read it.
        _isSpecial = type == RewardType::SpecialGacha;
        Open();
    }

    int Machine() const { return _isSpecial ? 2 : 1; }

    void Dress() override {
        // Measured from the stored height rather than the present one, so that repeated openings
        // don't push the group further down.
        _groupChangePos->SetLocalPosition({0, _startGroupPosY - (_isSpecial ? CROWN_HEIGHT : 0)});
        _particleGachaSpecial->SetActive(_isSpecial);
        _spriteHandle->SetSprite(Sprite::Load(fmt::format("Rewards/gacha_handle_{}", Machine())));
        _spriteBallLeft->SetSprite(Sprite::Load(fmt::format("Rewards/gacha_hit_{}", Machine())));
        ShowBody(1);
        PutCapsuleAway();
    }

    void ShowBody(int frame) {
        _spriteGachaBox->SetSprite(Sprite::Load(fmt::format("Rewards/gacha_body_{}_{}", Machine(), frame)));
    }

    /// Widgets are drawn in the order of their objects.
    static void BringToFront(SceneObject& object) { object.SetParent(object.Parent(), false); }

    Routine RollAnimation() {
        co_await EndOfFrame();
        Tween::LocalRotateTo(_spriteHandle->Object(), -90, 0.5f).With(Ease::OutSine);
        // The waits after tweens, here and in the capsule routines, outlast them, here 0.6 against
        // 0.5 seconds, so that one movement ends before the next begins.
        co_await Seconds(0.6f);
        // A multiple of the three frames ends the loop on a full cycle: a draw of 6 gives 18
        // steps, or 1.8 seconds, and the last shows frame 17 % 3 + 1 = 3.
        const int frames = Random::Range(6, 9) * BODY_FRAMES;
        for (int i = 0; i < frames; ++i) {
            ShowBody(i % BODY_FRAMES + 1);
            co_await Seconds(0.1f);
        }
        co_await Seconds(0.2f);
        co_await DropCapsule();
        co_await OpenCapsule();
        PutCapsuleAway();
        ShowContinueSpin();
    }

    Routine DropCapsule() {
        _spriteCoverParent->SetLocalPosition(_startBall + Vec2(0, DROP_HEIGHT));
        _spriteCoverParent->SetActive(true);
        Tween::LocalMoveTo(*_spriteCoverParent, _startBall, 0.2f).With(Ease::InSine);
        co_await Seconds(0.25f);
        Tween::LocalJumpTo(*_spriteCoverParent, _startBall, 9, 3, 0.2f);
        co_await Seconds(0.4f);
        Tween::Shake(*_spriteCoverParent, {10, 10}, 30, 0.5f);
        co_await Seconds(0.625f);
    }

    Routine OpenCapsule() {
        // PutCapsuleAway() left the box in front, so the capsule has to be raised over it before
        // its halves part.
        BringToFront(*_spriteCoverParent);
        Tween::LocalRotateTo(_spriteBallLeft->Object(), OPEN_DEGREES, 0.3f).With(Ease::Linear);
        Tween::LocalRotateTo(*_spriteBallRight, -OPEN_DEGREES, 0.3f).With(Ease::Linear);
        co_await Seconds(0.33f);
        // Drawn once and kept, so that the label and the payment agree.
        const int coins = Worth(GetCoinsRandomByRatio());
        // Each spin shows a copy, and the template keeps its own text and state.
        const auto label = Instantiate(_lblCoinsAdd->Object(), _lblCoinsAdd->Object().Parent());
        label->Get<Label>()->SetText(fmt::format("+{}", coins));
        label->SetActive(true);
        Pay(coins);
        co_await Seconds(0.5f);
    }

    void PutCapsuleAway() {
        BringToFront(_spriteGachaBox->Object());
        // The roll left the handle at -90, and a tween to that same angle would not turn it on the
        // next spin.
        _spriteHandle->Object().SetLocalAngle(0);
        _spriteBallLeft->Object().SetLocalAngle(0);
        _spriteBallRight->SetLocalAngle(0);
        _spriteCoverParent->SetActive(false);
    }

    Ref<SceneObject> _groupChangePos;
    Ref<Picture> _spriteGachaBox;
    Ref<Picture> _spriteHandle;
    Ref<SceneObject> _spriteCoverParent;
    Ref<Picture> _spriteBallLeft;
    Ref<SceneObject> _spriteBallRight;
    Ref<Label> _lblCoinsAdd;
    Ref<SceneObject> _particleGachaSpecial;
    float _startGroupPosY = 0;
    Vec2 _startBall;
};
REGISTER_COMPONENT(GachaManager);

}  // namespace vermel
