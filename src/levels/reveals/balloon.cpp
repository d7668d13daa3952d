/*
 * Handles balloons that burst on touching a spike, and a draw at the start that marks one of them
 * as the holder of the strand. The two meet in the HaveUdon flag, which the draw sets and the pop
 * reads.
 */
#include "Scripts/Constants/AutoCreating/TagName.h"
#include "common/show_at.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "play/strand/udon.h"

namespace vermel {

/// Pops on a spike, and shows its strand if it has one.
class Balloon : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("smoke", Smoke);
        settings.Add("udonObj", UdonObj);
        settings.Add("haveUdon", HaveUdon);
    }

    void OnTriggerEnter(Collider& other) override {
        if (!other.Object().HasTag(TagName::SPIKE)) return;
        Get<SpriteRenderer>()->SetEnabled(false);
        // With its collider off, a popped balloon cannot pop again on the next spike. The object
        // itself stays active and is merely unseen.
        Get<Collider>()->SetEnabled(false);
        if (Smoke) ShowAt(*Smoke, Object().Position());
        if (HaveUdon && UdonObj) UdonObj->Object().SetActive(true);
    }

    bool HaveUdon = false;

private:
    Ref<SceneObject> Smoke;
    Ref<Udon> UdonObj;
};
REGISTER_COMPONENT(Balloon);

/// Draws the balloon that holds the strand.
class UdonRandomSelectionController : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("balloonList", BalloonList); }
    // The draw only ever sets the flag, so a balloon that has it from its settings keeps it as
    // well.
    void OnStarted() override { Random::Pick(BalloonList)->HaveUdon = true; }

private:
    std::vector<Ref<Balloon>> BalloonList;
};
REGISTER_COMPONENT(UdonRandomSelectionController);

}  // namespace vermel
