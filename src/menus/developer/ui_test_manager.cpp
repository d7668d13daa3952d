/*
 * Lets a developer add coins, step between stages and win a level at once, and shows which level
 * file the stage uses. The operations for the main game and for the draw mode share `Step` and
 * `Clear`, and differ only in the scene or the type of level they pass.
 */
#include <fmt/core.h>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/cache_data.h"
#include "app/scene_navigator.h"
#include "engine/ui/label.h"
#include "menus/draw_mode_link.h"
#include "play/game_manager.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {

/// The developer's buttons on a level screen. Those named YVM are for the draw mode.
class UITestManager : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("trueLevel", _trueLevel); }

    void Expose(Operations& operations) override {
        operations.Add("AddCoin", this, &UITestManager::AddCoin);
        operations.Add("NextStage", this, &UITestManager::NextStage);
        operations.Add("PreviousStage", this, &UITestManager::PreviousStage);
        operations.Add("ClearStage", this, &UITestManager::ClearStage);
        operations.Add("YVM_NextStage", this, &UITestManager::YVM_NextStage);
        operations.Add("YVM_PreviousStage", this, &UITestManager::YVM_PreviousStage);
        operations.Add("YVM_ClearStage", this, &UITestManager::YVM_ClearStage);
    }

    void OnStarted() override {
        const int file = CommonDefine::GetAndCheckAddListStage(CacheData::StageNo(), false);
        // The text is set in every mode, but the next line shows the label only in `Normal`.
        _trueLevel->SetText(fmt::format("True level: {0}", file));
        _trueLevel->Object().SetActive(CommonDefine::GetCurrentGameMode() == CommonDefine::GameMode::Normal);
    }

    void AddCoin() { UserData::SetCoin(UserData::Coin() + 1000); }
    void NextStage() { Step(1, SceneName::GAME); }
    void PreviousStage() { Step(-1, SceneName::GAME); }
    void ClearStage() { Clear<GameManager>(); }
    void YVM_NextStage() { Step(1, SceneName::YVM_GAME); }
    void YVM_PreviousStage() { Step(-1, SceneName::YVM_GAME); }
    // `DrawModeLevel` is only an interface, so this finds the running level without knowing its
    // concrete class.
    void YVM_ClearStage() { Clear<DrawModeLevel>(); }

private:
    static void Step(int stages, const char* scene) {
        // Stages start at 1, so stepping back from stage 1 loads stage 1 again. The number is
        // stored before the scene that will read it is requested.
        CacheData::SetStageNo(std::max(1, CacheData::StageNo() + stages));
        SceneNavigator::Instance()->MoveToScene(scene);
    }

    template <class Level>
    static void Clear() {
        // Looked up at each press, so that with no such level in the scene the button does
        // nothing. `true` ends the level as a clear.
        if (const auto level = FindFirst<Level>()) level->GameEnd(true);
    }

    Ref<Label> _trueLevel;
};
REGISTER_COMPONENT(UITestManager);

}  // namespace vermel
