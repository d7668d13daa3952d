/*
 * Runs the consent panel, from the request to show it to the stored and reported answer. Two saved
 * numbers steer it: SHOW_KEY tells whether the plugin's requests are still met, and HAVE_KEY how
 * far the player has got. Opening a page turns both switches on and marks a consent that was never
 * asked for as Incomplete. Accept reports both switches and stores Given if both are on.
 * GDPRButton sets SHOW_KEY back to 0 and reopens the panel at the switches.
 */
#include "platform/gdpr_controller.h"

#include "common/button_assistant.h"
#include "engine/host/device.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "platform/ad_manager.h"

namespace vermel {
namespace {

/// 1 once the plugin's request needs no more showing.
constexpr const char* SHOW_KEY = "SHOW_GDPR";
constexpr const char* HAVE_KEY = "HAVE_GDPR";
// Saved as a number under HAVE_KEY, so a new order would change the meaning of answers already
// stored.
enum Consent { NeverAsked, Incomplete, Given };

constexpr int SWITCHES_PAGE = 2;

void Store(const char* key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

}  // namespace

void GDPRController::Describe(Settings& settings) {
    settings.Require("settingButton", SettingButton);
    settings.Require("popup", Popup);
    settings.Require("on", On);
    settings.Require("off", Off);
}

void GDPRController::Expose(Operations& operations) {
    operations.Add("HideGDPR", this, &GDPRController::HideGDPR);
    operations.Add("Next", this, &GDPRController::Next);
    operations.Add("Back", this, &GDPRController::Back);
    operations.Add("SwitchA", this, &GDPRController::SwitchA);
    operations.Add("SwitchB", this, &GDPRController::SwitchB);
    operations.Add("Confirm", this, &GDPRController::Confirm);
    operations.Add("Accept", this, &GDPRController::Accept);
}

void GDPRController::OnEnabled() {
    if (Prefs::GetInt(HAVE_KEY) == Incomplete) SettingButton->SetActive(true);
}

void GDPRController::ShowGDRP() {
    // Opening it again while it shows would switch on, unseen, what the player has just refused.
    if (Prefs::GetInt(SHOW_KEY) != 0 || Object().Child(0)->IsActiveSelf()) return;
    Object().Child(0)->SetActive(true);
    Open(_idx);
}

void GDPRController::ShowGDRPAtIndex(int index) {
    if (Prefs::GetInt(SHOW_KEY) == 0) {
        // GDPRButton has just set the key to 0. It returns to 1 here, so that this opening does
        // not revive the plugin's own requests.
        HideGDPR();
        Object().Child(0)->SetActive(true);
    }
    Open(index);
}

void GDPRController::HideGDPR() {
    Store(SHOW_KEY, 1);
}

void GDPRController::Confirm() {
    _settingA&& _settingB ? Accept() : Next();
}

void GDPRController::Accept() {
    // Reads the page that is still open, so `_idx` may be reset only further down. On page 1 both
    // consents become true; on page 2 or later the switches count as the player left them.
    if (_idx < SWITCHES_PAGE) SetSwitches(true, true);
    HideGDPR();
    Object().Child(0)->SetActive(false);
    for (const auto& page : Popup) page->SetActive(false);
    _idx = 0;

    AdManager::Instance()->ReportGDPRAnalytic(_settingA);
    AdManager::Instance()->ReportGDPRAds(_settingB);
    const bool isGiven = _settingA && _settingB;
    if (isGiven) Store(HAVE_KEY, Given);
    SettingButton->SetActive(!isGiven);
}

void GDPRController::Open(int page) {
    SetSwitches(true, true);
    TurnTo(page);
    // Merely having seen the panel counts as Incomplete, so a player who leaves without answering
    // still gets the settings button. A stored Given is not overwritten.
    if (Prefs::GetInt(HAVE_KEY) == NeverAsked) Store(HAVE_KEY, Incomplete);
}

void GDPRController::TurnTo(int page) {
    // Back on page 0 and Next on the last page end here and leave the open page as it is.
    if (page < 0 || page >= std::ssize(Popup)) return;
    _idx = page;
    for (int i = 0; i < std::ssize(Popup); ++i) Popup[i]->SetActive(i == page);
}

void GDPRController::SetSwitches(bool a, bool b) {
    _settingA = a;
    _settingB = b;
    for (int i = 0; const bool isOn : {a, b}) {
        // Entry 0 belongs to switch A and entry 1 to switch B. Both lists need at least two
        // entries, or `at` throws.
        On.at(i)->SetActive(isOn);
        Off.at(i++)->SetActive(!isOn);
    }
}

REGISTER_COMPONENT(GDPRController);

/// Opens the consent panel at its switches. It shows while a consent is missing.
class GDPRButton : public ButtonAssistant {
public:
    void OnStarted() override {
        if (Prefs::GetInt(HAVE_KEY) != Incomplete) HideGDPR();
    }

    void OnClick() override {
        ButtonAssistant::OnClick();
        Store(SHOW_KEY, 0);
        GDPRController::Instance()->ShowGDRPAtIndex(SWITCHES_PAGE);
    }

    void HideGDPR() { Object().SetActive(false); }
};
REGISTER_COMPONENT(GDPRButton);

/// Opens the web address that its label shows.
class GDPRLink : public Component {
public:
    void Expose(Operations& operations) override { operations.Add("OpenLink", this, &GDPRLink::OpenLink); }
    void OpenLink() { Device::Current().OpenUrl(Get<Label>()->Text()); }
};
REGISTER_COMPONENT(GDPRLink);

}  // namespace vermel
