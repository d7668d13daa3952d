/*
 * Chooses between a menu's tall and normal layouts when it is created, and fits its scroll list if
 * it has one.
 */
#include "drawmode/screens/support_iphone_x.h"

#include "engine/host/device.h"
#include "menus/menu_scene.h"

namespace vermel {

bool SupportiPhoneX::IsTall() {
    // The comparison is strict: 1125x2436 is tall, as 2436 exceeds 2250, but 1080x2160 is not.
    return Device::Current().height > 2 * Device::Current().width;
}

void SupportiPhoneX::Describe(Settings& settings) {
    settings.Add("scrollViewPanel", scrollViewPanel);
    settings.Add("iPhoneX_UI", iPhoneX_UI);
    settings.Add("normal_UI", normal_UI);
}

void SupportiPhoneX::OnCreated() {
    constexpr float TOP_OF_TALL_LIST = 440;
    if (scrollViewPanel) {
        FitToTallScreen(*scrollViewPanel);
        if (IsTall()) scrollViewPanel->SetContentPosition(TOP_OF_TALL_LIST);
    }
    for (const auto& object : iPhoneX_UI) object->SetActive(IsTall());
    for (const auto& object : normal_UI) object->SetActive(!IsTall());
}

REGISTER_COMPONENT(SupportiPhoneX);

}  // namespace vermel
