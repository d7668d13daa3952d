/*
 * While enabled, it listens for the strands that the fixing spawner announces and restyles each
 * one in place: scale, sprites and layer.
 */
#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "gimmicks/balloons/fixing_udon_spwan.h"

namespace vermel {

/// Dresses every strand of a fixing spawner as an elephant's trunk.
class StageElephant : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("spriteGrayNose", spriteGrayNose); }
    // The event is static, so the handler has to come off on disable; left in place, it would stay
    // registered after this component has gone.
    void OnEnabled() override { FixingUdonSpwan::OnBalloonCreated.Add(this, &StageElephant::BalloonCreated); }
    void OnDisabled() override { FixingUdonSpwan::OnBalloonCreated.Remove(this); }

private:
    static constexpr float TRUNK_SCALE = 0.8f;

    void BalloonCreated(Ref<Ballon>, Ref<SceneObject> strand) {
        strand->SetLocalScale(TRUNK_SCALE);
        strand->SetLocalScaleZ(TRUNK_SCALE);
        for (const auto& picture : strand->GetAllInChildren<SpriteRenderer>()) picture->SetSprite(spriteGrayNose);
        // This reaches the direct children, and the strand's own object keeps its layer.
        for (const auto& piece : strand->Children()) piece->SetLayer(LayerNo::DEFAULT);
    }

    Sprite spriteGrayNose;
};
REGISTER_COMPONENT(StageElephant);

}  // namespace vermel
