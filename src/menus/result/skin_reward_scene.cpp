#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/main_manager.h"
#include "app/scene_navigator.h"
#include "menus/result/hard_milestones.h"
#include "menus/result/skin_preview.h"
#include "save/user_data.h"

namespace vermel {

/// Presents the milestone skin that was just won, and offers to put it on.
class SkinRewardScene : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("cylinder", _cylinder);
        settings.Add("listEffect", _listEffect);
    }

    void Expose(Operations& operations) override {
        operations.Add("UseSkinTouched", this, &SkinRewardScene::UseSkinTouched);
        operations.Add("CancelTouched", this, &SkinRewardScene::CancelTouched);
    }

    void OnStarted() override {
        const int id = MainManager::Instance()->CurrentSkinReward;
        for (int i = 0; i < std::ssize(_listEffect); ++i)
            _listEffect[i]->SetActive(HardMilestones::FIRST_SKIN + i == id);
        _cylinder->ShowCup(id);
    }

    void UseSkinTouched() {
        UserData::SetSkinCylinder(MainManager::Instance()->CurrentSkinReward);
        // Chosen outside a trial, so a trial that runs out later gives it back.
        UserData::SetLastUseCylinder(UserData::SkinCylinder());
        // The screens change scenes without a save, and a kill would lose the skin put on.
        UserData::Save();
        CancelTouched();
    }

    void CancelTouched() { SceneNavigator::Instance()->UnloadScene(SceneName::REWARD_CASE); }

    static std::string GetCylinderNameByIndex(int index, bool isBack) {
        return SkinPreview::GetCylinderNameByIndex(index, isBack);
    }

private:
    Ref<SkinPreview> _cylinder;
    /// One for each milestone.
    std::vector<Ref<SceneObject>> _listEffect;
};
REGISTER_COMPONENT(SkinRewardScene);

}  // namespace vermel
