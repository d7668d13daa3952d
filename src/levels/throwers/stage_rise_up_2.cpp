/*
 * One parent object carries the enemies, and moving it down scrolls them all together. A start
 * delay arms the scrolling, and reaching the end height disarms it and hands over to the spawner.
 * The shield follows the drag event on its own, before, during and after the scroll.
 */
#include "common/fall_through_catcher.h"
#include "engine/physics/collider.h"
#include "play/spawners/udon_spawn.h"
#include "save/common_define.h"

namespace vermel {

/// Scrolls a field of enemies down past a shield that turns with any drag, and then lets the strand come.
class StageRiseUp_2 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("protectBar", _protectBar);
        settings.Require("enemyParrent", _enemyParrent);
        settings.Require("udonSpawn", _udonSpawn);
    }

    void OnStarted() override {
        FallThroughCatcher::Instance()->onDrag.Add(this, &StageRiseUp_2::OnDrag);
        Start(StartGame());
    }

    void OnFrame() override {
        if (!_shouldUpdate) return;
        // Scaled by the frame time, so the pace does not depend on the frame rate: from height 0
        // the field needs 18 / 1.5 = 12 seconds.
        _enemyParrent->Move({0, -SCROLL_SPEED * Time::Delta()});
        if (_enemyParrent->Position().y > END_Y) return;

        _shouldUpdate = false;
        _udonSpawn->Object().SetActive(true);
        // Enemies still in the field can no longer touch the strand. Those knocked out earlier
        // have moved to another parent and are not reached here.
        for (const auto& enemy : _enemyParrent->Children())
            if (const auto collider = enemy->Get<Collider>()) collider->SetEnabled(false);
    }

    void OnDrag(Vec2 delta) { _protectBar->SetAngle(_protectBar->Angle() + delta.x * DEGREES_A_PIXEL); }

private:
    static constexpr float DEGREES_A_PIXEL = 0.4f;
    static constexpr float SCROLL_SPEED = 1.5f;
    static constexpr float END_Y = -18;

    Routine StartGame() {
        co_await Seconds(CommonDefine::IsIPhoneX() ? 0 : 1);
        _shouldUpdate = true;
    }

    Ref<SceneObject> _protectBar;
    Ref<SceneObject> _enemyParrent;
    Ref<UdonSpawn> _udonSpawn;
    bool _shouldUpdate = false;
};
REGISTER_COMPONENT(StageRiseUp_2);

}  // namespace vermel
