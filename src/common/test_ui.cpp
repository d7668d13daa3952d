#include "common/test_ui.h"

#include <numeric>

#include <fmt/core.h>

#include "engine/host/device.h"

namespace vermel {

void TestUI::OnOverlayDraw(Overlay& overlay) {
    overlay.SetScale(Device::Current().ScreenSize() / SCREEN_SIZE);
    UpdateGUI(overlay);
    overlay.SetScale({1, 1});
}

/// Shows the mean frame rate. Frames of the game are all alike, so it times the passes that are really drawn.
class FPSUI : public TestUI {
public:
    void OnCreated() override { _labelStyle.color = Color::Hex(0x0000ff); }

private:
    static constexpr std::size_t FPS_COUNT = 20;

    void UpdateGUI(Overlay& overlay) override {
        if (const double seconds = Time::UnscaledNow() - std::exchange(_lastPass, Time::UnscaledNow()); seconds > 0)
            _fpsList.push_back(float(1 / seconds));
        if (_fpsList.size() == FPS_COUNT) {
            _fps = std::reduce(_fpsList.begin(), _fpsList.end()) / FPS_COUNT;
            _fpsList.clear();
        }
        const Vec2 corner(0, SCREEN_SIZE.y - 100);
        overlay.Label({corner, corner + Vec2(300, 50)}, fmt::format("FPS : {:.2f}", _fps), _labelStyle);
    }

    std::vector<float> _fpsList;
    float _fps = 0;
    double _lastPass = 0;
};
REGISTER_COMPONENT(FPSUI);

}  // namespace vermel
