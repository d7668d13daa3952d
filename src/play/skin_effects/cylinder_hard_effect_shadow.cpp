/*
 * Drops copies of a hidden shadow at the cup's pose in an endless routine, each with a sequence of
 * its own that destroys it. In the listed levels, two lists of pictures first move to a layer at
 * the back. The `ILoveVermel` mode gets no trail, but its pictures are still sent back.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "save/common_define.h"

namespace vermel {

/// The trail of shadows that the ninja cup leaves.
class CylinderHardEffectShadow : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("prefapShadow", _prefapShadow);
        settings.Add("listFront", _listFront);
        settings.Add("listBack", _listBack);
    }

    void OnStarted() override {
        _prefapShadow->SetActive(false);
        if (std::ranges::count(LEVELS_WITH_TRAIL_BEHIND, CommonDefine::CurrentLevelFile()) > 0) {
            // Both lists share one layer, so the orders keep the front pictures, at -2, drawn over
            // the back ones, at -3.
            SendBack(_listFront, -2);
            SendBack(_listBack, -3);
        }
        if (CommonDefine::GetCurrentGameMode() != CommonDefine::GameMode::ILoveVermel) Start(LeaveShadows());
    }

private:
    using Pictures = std::vector<Ref<SpriteRenderer>>;

    static constexpr int LEVELS_WITH_TRAIL_BEHIND[] = {41, 58, 71, 106, 154, 165, 178, 204, 237, 246, 249, 270};
    static constexpr float SECONDS_APART = 0.2f;
    static constexpr float SHADOW_SECONDS = 0.8f;

    static void SendBack(const Pictures& pictures, int order) {
        for (const auto& picture : pictures) {
            picture->SetSortingLayer("UdonBack");
            picture->SetSortingOrder(order);
        }
    }

    Routine LeaveShadows() {
        while (true) {
            const auto shadow = Instantiate(_prefapShadow);
            shadow->SetPose(Object().Position(), Object().Angle());
            // The copy is made without the original's parent, so it needs the world scale: an
            // original of scale 1 under a parent of scale 2 needs 2.
            shadow->SetLocalScale(_prefapShadow->WorldScale());
            shadow->SetActive(true);
            Sequence(*shadow).Wait(SHADOW_SECONDS).Call([shadow] { Destroy(shadow); });
            // At a time scale of 0.5 this waits 0.1 scaled seconds, which is still 0.2 real ones.
            co_await Seconds(SECONDS_APART * Time::Scale());
        }
    }

    Ref<SceneObject> _prefapShadow;
    Pictures _listFront;
    Pictures _listBack;
};
REGISTER_COMPONENT(CylinderHardEffectShadow);

}  // namespace vermel
