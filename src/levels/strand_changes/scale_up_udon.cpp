#include "engine/physics/collider.h"
#include "play/strand/udon.h"

namespace vermel {

/// A zone that swaps the small strand for a big one, and shows a wall, when the first tip enters.
class ScaleUpUdon : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonSmall", UdonSmall);
        settings.Require("udonBig", UdonBig);
        settings.Require("wall", Wall);
    }

    void OnTriggerEnter(Collider& other) override {
        if (!other.Object().NameContains("Tip")) return;
        UdonSmall->SetActive(false);
        UdonBig->SetActive(true);
        if (const auto strand = UdonBig->GetInParents<Udon>()) strand->SetGoalTipNum(TIPS_TO_CATCH);
        Wall->SetActive(true);
        Object().SetActive(false);
    }

    Ref<SceneObject> UdonSmall, UdonBig, Wall;

private:
    static constexpr int TIPS_TO_CATCH = 30;
};
REGISTER_COMPONENT(ScaleUpUdon);

}  // namespace vermel
