#include "common/time_extension.h"
#include "drawmode/level/yvm_game_manager.h"
#include "platform/ad_manager.h"

namespace vermel {

/// Opens the pause panel of the level UI when the game goes to the background during play. The panel's resume button
/// gives back the time scale pushed here.
class YVMPauseOnBackground : public Component {
public:
    void OnApplicationPause(bool paused) override {
        const auto game = YVMGameManager::Instance();
        const auto panel = YVMGameUIManager::Instance()->PausePanel();
        // An ended level, or one held by the coins popup, is not playing and stays as it is.
        if (!paused || !panel || !game->IsPlayingGame() || panel->IsActiveSelf()) return;
        game->SetPlayingGame(false);
        TimeExtension::SetTimeScale(0);
        panel->SetActive(true);
        AdManager::Instance()->UpdateAdWithPause(true);
    }
};
REGISTER_COMPONENT(YVMPauseOnBackground);

}  // namespace vermel
