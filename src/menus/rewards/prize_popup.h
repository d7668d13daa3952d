#pragma once

#include <string>

#include "common/coin_ui.h"
#include "menus/rewards/video_rewarded.h"

namespace vermel {

/// What the gacha and the roulette share: a video opens the popup, a spin wins coins, and another video buys another
/// spin. Its object stays active while the popup is closed, so that every coin lands.
class PrizePopup : public VideoRewarded {
public:
    /// One draw from the prize table.
    static int GetCoinsRandomByRatio();

    void Describe(Settings& settings) override;
    void OnEnabled() override { Dress(); }

    void AddCoin(int value);

protected:
    /// `tapEvent` is the analytics event of the ordinary form.
    explicit PrizePopup(std::string tapEvent) : _tapEvent(std::move(tapEvent)) {}

    /// Puts on the look of the ordinary or the special form.
    virtual void Dress() = 0;

    /// The form is taken when the video is asked for with `isFormTakenAtRequest`, else once it has been watched.
    void RequestOpening(bool isSpecial, bool isFormTakenAtRequest);
    /// Another video for another spin, unless one is awaited; no thanks still follows, whatever becomes of the video.
    void RequestAnotherSpin();
    void Open();
    void Close();

    void OfferSpin();
    void HideButtons();
    /// No thanks follows after a moment.
    void ShowContinueSpin();
    void ShowNoThanks() { _btnNothanks->SetActive(true); }
    void CancelNoThanks() { Stop(_noThanksDelay); }
    /// The event of the form asked for.
    void ReportTap(bool isSpecial) const;

    /// The special form doubles a prize.
    int Worth(int prize) const { return _isSpecial ? 2 * prize : prize; }
    /// Sends the coins flying to the counter, and saves when the last has landed.
    void Pay(int coins);

    bool _isSpecial = false;
    Ref<SceneObject> _contentObject;

private:
    void Launch(float delay);

    std::string _tapEvent;
    Ref<SceneObject> _btnOpen;
    Ref<SceneObject> _btnOpenSpecial;
    Ref<SceneObject> _btnSpin;
    Ref<SceneObject> _btnContinueSpin;
    Ref<SceneObject> _btnNothanks;
    Ref<SceneObject> _baseCoin;
    Ref<CoinUI> _coinUI;
    RoutineId _noThanksDelay = 0;
    int _coinsInFlight = 0;
};

}  // namespace vermel
