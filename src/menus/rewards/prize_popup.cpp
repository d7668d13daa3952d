/*
 * Lets a rewarded video buy a spin and turns the winnings into coins that fly to the counter.
 * RequestOpening asks for the video, whose callback ends in Open; a derived class runs the spin
 * and hands the result to Pay. The stages share one set of buttons, which HideButtons clears
 * between them. _isSpecial carries the form from the request to Close, which uses it to choose the
 * button to bring back.
 */
#include "menus/rewards/prize_popup.h"

#include "engine/core/random.h"
#include "platform/common_native_manager.h"
#include "save/user_data.h"

namespace vermel {

namespace {

struct Prize {
    int coins;
    int percent;
};
// The percentages add up to 100, and the draw relies on it: with a smaller sum a high draw would
// run past the end of the table.
constexpr Prize PRIZES[] = {{300, 1}, {250, 3}, {200, 5}, {150, 11}, {100, 51}, {50, 20}, {25, 9}};

constexpr int COIN_VALUE = 5;
constexpr float NO_THANKS_DELAY = 1;

}  // namespace

int PrizePopup::GetCoinsRandomByRatio() {
    const Prize* prize = PRIZES;
    // Each row takes its share off the draw until the rest falls inside a row. A draw of 17 leaves
    // 16, 13, then 8, which is below 11 and wins 150.
    for (int left = Random::Range(0, 100); left >= prize->percent; ++prize) left -= prize->percent;
    return prize->coins;
}

void PrizePopup::Describe(Settings& settings) {
    settings.Require("contentObject", _contentObject);
    settings.Require("btnOpen", _btnOpen);
    settings.Require("btnOpenSpecial", _btnOpenSpecial);
    settings.Require("btnSpin", _btnSpin);
    settings.Require("btnContinueSpin", _btnContinueSpin);
    settings.Require("btnNothanks", _btnNothanks);
    settings.Require("baseCoin", _baseCoin);
    settings.Require("coinUI", _coinUI);
}

void PrizePopup::RequestOpening(bool isSpecial, bool isFormTakenAtRequest) {
    if (!CanRequestVideo()) return;
    if (isFormTakenAtRequest) _isSpecial = isSpecial;
    (isSpecial ? _btnOpenSpecial : _btnOpen)->SetActive(false);
    RequestVideo([this, isSpecial] {
        _isSpecial = isSpecial;
        Open();
    });
    ReportTap(isSpecial);
}

void PrizePopup::RequestAnotherSpin() {
    if (!CanRequestVideo()) return;
    RequestVideo([this] { OfferSpin(); });
    ReportTap(_isSpecial);
}

void PrizePopup::ReportTap(bool isSpecial) const {
    CommonNativeManager::Instance()->ReportToFacebookAnalytic(isSpecial ? "SP" + _tapEvent : _tapEvent);
}

void PrizePopup::Open() {
    Dress();
    OfferSpin();
    _contentObject->SetActive(true);
}

void PrizePopup::Close() {
    // Resets the buttons and stops a pending no thanks, so that the next opening starts at the
    // spin.
    OfferSpin();
    _contentObject->SetActive(false);
    const bool hasVideo = CanShowVideo();
    _btnOpen->SetActive(hasVideo && !_isSpecial);
    _btnOpenSpecial->SetActive(hasVideo && _isSpecial);
}

void PrizePopup::OfferSpin() {
    HideButtons();
    _btnSpin->SetActive(true);
}

void PrizePopup::HideButtons() {
    // A no thanks still waiting out its delay would otherwise appear after the buttons were
    // hidden.
    CancelNoThanks();
    for (const auto& button : {_btnSpin, _btnContinueSpin, _btnNothanks}) button->SetActive(false);
}

void PrizePopup::ShowContinueSpin() {
    _btnContinueSpin->SetActive(true);
    _noThanksDelay = After(NO_THANKS_DELAY, [this] { ShowNoThanks(); });
}

void PrizePopup::Pay(int coins) {
    // A win of 300 sends 60 coins; an amount that is not a multiple of 5 would lose its remainder.
    const int count = coins / COIN_VALUE;
    for (int i = 0; i < count; ++i) Launch(Random::Range(0.25f, 0.4f) * float(i) / float(count));
}

void PrizePopup::Launch(float delay) {
    const auto coin = Instantiate(_baseCoin, _baseCoin->Parent());
    coin->SetLocalScale(0);
    coin->SetActive(true);
    // Counted before the delay, so that coins still waiting to take off hold back the save.
    ++_coinsInFlight;
    const Vec2 burst = Random::Range(Vec2(-50, 60), Vec2(50, 130));
    Sequence(*this)
        .Wait(delay)
        .Call([coin, burst] { Tween::LocalMoveTo(*coin, burst, 0.25f).With(Ease::InOutBack); })
        .Add(Tween::ScaleTo(*coin, 1, 0.1f))
        .Wait(0.05f)
        .Add(Tween::MoveTo(*coin, _coinUI->Object().Position(), Random::Range(0.2f, 0.4f)).With(Ease::InCubic))
        .Call([this, coin] {
            AddCoin(COIN_VALUE);
            Destroy(coin);
            // Won coins would otherwise wait in memory for the next save, and a kill would lose them.
            if (--_coinsInFlight == 0) UserData::Save();
        });
}

void PrizePopup::AddCoin(int value) {
    _coinUI->AddCoinAnimate();
    UserData::SetCoin(UserData::Coin() + value);
}

}  // namespace vermel
