#include "engine/physics/effector.h"
#include "play/game_manager.h"
#include "save/common_define.h"

namespace vermel {

/// Sets the strength of the suction that draws strands into the cup. The hard mode has none.
class CylinderBlackHole : public Component {
public:
    void OnStarted() override {
        const auto suction = Get<AreaEffector>();
        const auto game = GameManager::Instance();
        if (!suction || !game || !game->ScriptableObjectData()) return;

        if (CommonDefine::GetCurrentGameMode() == CommonDefine::GameMode::Hard)
            suction->SetForceMagnitude(0);
        else if (CommonDefine::CurrentLevelFile() <= LAST_EARLY_LEVEL)
            suction->SetForceMagnitude(EARLY_FORCE);
        else
            suction->SetForceMagnitude(game->ScriptableObjectData()->EffectorForceMagnitude);
    }

private:
    static constexpr int LAST_EARLY_LEVEL = 50;
    static constexpr float EARLY_FORCE = -50;  // The effector points up.
};
REGISTER_COMPONENT(CylinderBlackHole);

}  // namespace vermel
