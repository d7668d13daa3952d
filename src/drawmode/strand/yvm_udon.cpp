/*
 * Connects draw-mode strands to the game manager: catches and losses decide the level, and pause
 * and resume reach each strand. Pieces pass their contacts up to their strand and share fire
 * through the manager's udonWasFired. Title strands skip the pause events and the fire checks.
 */
#include "drawmode/strand/yvm_udon.h"

#include "Scripts/Constants/AutoCreating/TagName.h"
#include "drawmode/level/yvm_game_manager.h"
#include "engine/physics/collider.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "play/strand/udon_fragment.h"
#include "save/define.h"

namespace vermel {

bool IsTitleAnimation() {
    return Prefs::GetInt(Define::KEY_UDON_TITLE_ANIMATION) == 1;
}

void YVMUdon::OnCreated() {
    if (IsTitleAnimation()) return;
    YVMGameManager::Instance()->OnPause.Add(this, &Udon::Pause);
    YVMGameManager::Instance()->OnResume.Add(this, &Udon::Resume);
}

void YVMUdon::CollisionEnter(SceneObject& target) {
    // Contacts with objects tagged as strands are ignored, so the last other object touched is
    // kept.
    if (!target.HasTag(TagName::UDON)) _lastCollisionObject = target;
}

void YVMUdon::ReportCaught() {
    const auto game = YVMGameManager::Instance();
    // The catch is counted before the comparison: with a goal of 3, the third catch wins. Without
    // a manager nothing is counted.
    if (game && ++game->CurrentUdonGet >= game->UdonGetGoalNeed()) game->GameEnd(true);
}

void YVMUdon::ReportLost() {
    if (const auto game = YVMGameManager::Instance()) game->GameEnd(false);
}

REGISTER_COMPONENT(YVMUdon);

/// A piece of a draw-mode strand. When any tip touches fire, every piece in the level burns black.
class YVMUdonFragment : public UdonFragment {
public:
    void OnCreated() override { isTitleAnimation = IsTitleAnimation(); }

    void OnFrame() override {
        UdonFragment::OnFrame();
        // Each piece polls the shared flag, so fire reaches strands that never touched it.
        if (!isTitleAnimation && YVMGameManager::Instance()->udonWasFired) StartFire();
    }

    void OnContactEnter(const Contact& contact) override {
        SceneObject& other = contact.other.Object();
        // A piece without a strand above it still goes on to the fire check.
        if (const auto strand = Object().GetInParents<YVMUdon>()) strand->CollisionEnter(other);
        if (!isTitleAnimation && other.HasTag(TagName::FIRE_TAG)) YVMGameManager::Instance()->udonWasFired = true;
    }

    void StartFire() {
        // OnFrame calls this on every frame after the fire starts; the exchange lets only the
        // first call start the tween.
        if (!std::exchange(_isFire, true))
            Tween::ColorTo(*Get<SpriteRenderer>(), {0, 0, 0, 1}, 0.25f).With(Ease::Linear);
    }

protected:
    bool IsFlattened() const override { return false; }

private:
    bool isTitleAnimation = false;
    bool _isFire = false;
};
REGISTER_COMPONENT(YVMUdonFragment);

}  // namespace vermel
