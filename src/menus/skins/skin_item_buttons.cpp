#include <fmt/core.h>

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "platform/common_native_manager.h"
#include "play/hud/alert_popup_controller.h"
#include "save/skin_trial.h"
#include "save/user_data.h"

namespace vermel {

/// The base of the buttons of the skins screen. It follows the skin in use of its kind.
class SkinItemButton : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("id", ID);
        settings.Add("isVermelSkin", IsVermelSkin);
    }

    void Expose(Operations& operations) override { operations.Add("OnClick", this, &SkinItemButton::OnClick); }

    void OnEnabled() override {
        for (Event<int>* change : {&UserData::OnSkinChange(Kind()), &UserData::OnCoinChange})
            change->Add(this, [this](int) { Refresh(); });
        Refresh();
    }

    void OnDisabled() override {
        UserData::OnSkinChange(Kind()).Remove(this);
        UserData::OnCoinChange.Remove(this);
    }

    virtual void OnClick() = 0;

protected:
    virtual void Refresh() = 0;

    SkinKind Kind() const { return IsVermelSkin ? SkinKind::Udon : SkinKind::Cylinder; }
    int Skin() const { return UserData::Skin(Kind()); }
    bool IsOwedSkin(int id) const { return UserData::IsOwedSkin(Kind(), id); }

    /// A trial that runs out gives back the skin that was chosen last outside a trial.
    void PutOn(bool isTrial = false) const {
        UserData::SetSkin(Kind(), ID);
        if (!isTrial) UserData::SetLastUse(Kind(), ID);
        UserData::Save();
    }

    int ID = DEFAULT_SKIN;
    bool IsVermelSkin = false;
};

/// A skin for sale. A touch buys it, or puts it on when it is owned or on trial.
class SkinItemButtonAssistant : public SkinItemButton {
public:
    /// The player cannot pay this price.
    static inline Event<int>& OnItemClick = AlertPopupController::OnSkinTooDear;

    void Describe(Settings& settings) override {
        SkinItemButton::Describe(settings);
        settings.Add("price", Price);
        settings.Require("spriteSkin", SpriteSkin);
        settings.Require("spriteCheck", SpriteCheck);
        settings.Require("spritePrice", SpritePrice);
        settings.Require("textPrice", TextPrice);
        settings.Require("timerLabel", TimerLabel);
    }

    void OnCreated() override {
        const auto trial = SkinTrial::Current(Kind());
        IsSkinTrial = trial && trial->skinId == ID;
        if (IsSkinTrial) ExpiredDateTime = trial->end;
    }

    void OnFrame() override {
        if (!IsSkinTrial) return;
        const double left = ExpiredDateTime.SecondsSince(DateTime::Now());
        if (left <= 0) return EndTrial();
        const int seconds = int(left);
        TimerLabel->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
    }

    void OnClick() override {
        if (!CanWear()) {
            if (UserData::Coin() < Price) return OnItemClick.Raise(Price);
            SetOwedSkin(ID);
            UserData::SetCoin(UserData::Coin() - Price);
        }
        PutOn(IsSkinTrial);
    }

private:
    static constexpr Color TOO_DEAR = Color::Hex(0x787878);

    bool CanWear() const { return IsOwedSkin(ID) || IsSkinTrial; }

    void SetOwedSkin(int id) const {
        UserData::SetOwedSkin(Kind(), id);
        const int count = UserData::CountOwedSkin(Kind());
        const auto analytics = CommonNativeManager::Instance();
        IsVermelSkin ? analytics->ReportVermelSkinUnlock(count) : analytics->ReportCylinderSkinUnlock(count);
    }

    void Refresh() override {
        SpriteCheck->SetActive(Skin() == ID);
        SpritePrice->SetActive(!CanWear() && Price > 0);
        TextPrice->SetText(std::to_string(Price));
        TimerLabel->Object().SetActive(IsSkinTrial);
        for (const auto& picture : SpriteSkin->GetAllInChildren<Picture>())
            picture->SetColor(CanWear() || UserData::Coin() >= Price ? Color() : TOO_DEAR);
    }

    void EndTrial() {
        IsSkinTrial = false;
        SkinTrial::EndIfExpired(Kind());
        UserData::Save();
        Refresh();
    }

    int Price = 0;
    /// Holds the skin's pictures.
    Ref<SceneObject> SpriteSkin;
    Ref<SceneObject> SpriteCheck;
    /// Holds `TextPrice`.
    Ref<SceneObject> SpritePrice;
    Ref<Label> TextPrice;
    Ref<Label> TimerLabel;
    bool IsSkinTrial = false;
    DateTime ExpiredDateTime;
};
REGISTER_COMPONENT(SkinItemButtonAssistant);

/// A skin that only a milestone of the hard mode wins.
class SkinItemButtonHard : public SkinItemButton {
public:
    void Describe(Settings& settings) override {
        SkinItemButton::Describe(settings);
        settings.Require("lblInform", _lblInform);
        settings.Require("spriteSelected", _spriteSelected);
    }

    void OnStarted() override {
        _isUnlockSkin = IsOwedSkin(ID);
        if (_isUnlockSkin) _lblInform->SetActive(false);
    }

    void OnClick() override {
        if (_isUnlockSkin) PutOn();
    }

private:
    void Refresh() override {
        _spriteSelected->SetActive(Skin() == ID);
        if (_isUnlockSkin) _lblInform->SetActive(false);
    }

    /// Tells how to win it.
    Ref<SceneObject> _lblInform;
    Ref<SceneObject> _spriteSelected;
    /// Taken at start: only the result screen grants these skins.
    bool _isUnlockSkin = false;
};
REGISTER_COMPONENT(SkinItemButtonHard);

/// Names the effect that goes with a milestone skin. The skins screen plays none of them.
class SkinEffectHardCylinder : public Component {
public:
    enum class Type { None, Lighting, Smoke, Fire, Water, Poision, Cat };

    void Describe(Settings& settings) override { settings.Add("effectType", _effectType); }

    Routine SpawnLightingEffect() { co_return; }
    Routine SpawnSmokeEffect() { co_return; }
    Routine SpawnFire() { co_return; }
    Routine SpawnWater() { co_return; }
    Routine SpawnPoision() { co_return; }
    Routine CatEmotion() { co_return; }

private:
    Type _effectType = Type::None;
};
REGISTER_COMPONENT(SkinEffectHardCylinder);

}  // namespace vermel
