#include "common/time_extension.h"
#include "drawmode/level/yvm_game_manager.h"
#include "platform/ad_manager.h"

namespace vermel {

/// Opens the level UI's pause panel when the game goes to the background during play. The panel's resume button gives
/// back the time scale pushed here.
class YVMPauseOnBackground : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("pausePanel", _pausePanel); }

    void OnApplicationPause(bool paused) override {
        const auto game = YVMGameManager::Instance();
        // An ended level, or one held by the coins popup, is not playing and stays as it is.
        if (!paused || !game->IsPlayingGame() || _pausePanel->IsActiveSelf()) return;
        game->SetPlayingGame(false);
        TimeExtension::SetTimeScale(0);
        _pausePanel->SetActive(true);
        AdManager::Instance()->UpdateAdWithPause(true);
    }

private:
    Ref<SceneObject> _pausePanel;
};
REGISTER_COMPONENT(YVMPauseOnBackground);

}  // namespace vermel
