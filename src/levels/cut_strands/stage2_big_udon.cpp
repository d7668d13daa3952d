/*
 * Pins every strand that it finds at the end of a frame, then releases a fake one after 1.5 to 2
 * seconds and triples its gravity. The trigger works on its own, and only once: it hides the
 * strand that came in and stands a short one at each marker. Exactly one of these, picked at
 * random, is real.
 */
#include "common/draw_gizmos_position.h"
#include "common/show_at.h"
#include "engine/physics/collider.h"
#include "levels/cut_strands/hang.h"

namespace vermel {

/// Hangs up the level's strands and drops the decoy. The first strand to enter its zone is split into a row of short
/// ones, of which one is real.
class Stage2BigUdon : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("listUdonPosParrent", _listUdonPosParrent);
        settings.Require("smoke", _smoke);
    }

    void OnStarted() override { Start(JointUdon()); }

    void OnTriggerEnter(Collider& other) override {
        // The flag is cleared only after the name test has passed, so that objects other than tips
        // do not use up the single split.
        if (!other.Object().NameContains("Tip") || !std::exchange(_shouldActive, false)) return;
        if (const auto zone = Get<Collider>()) zone->SetEnabled(false);
        other.Object().Parent()->SetActive(false);

        const auto markers = _listUdonPosParrent->GetAllInChildren<DrawGizmosPosition>();
        const int real = Random::Index(markers);
        // With three markers and a draw of 1, the strands at 0 and 2 are fake. The smoke below
        // goes to marker 1 whatever the draw, so there must be at least two markers.
        for (int i = 0; i < int(markers.size()); ++i) StandStrand(markers[i]->Object().Position(), i != real);
        ShowCopyAt(_smoke, markers.at(1)->Object().Position());
    }

private:
    static constexpr float SHORT_LENGTH = 1.4f;

    Routine JointUdon() {
        co_await EndOfFrame();
        Ref<Udon> decoy;
        Ref<DistanceJoint> decoyPin;
        for (const auto& strand : FindAll<Udon>()) {
            const auto pin = Hang(*strand, Object());
            if (!strand->IsFake()) continue;
            for (const auto& part : strand->Object().Children()) part->SetLocalScale(1);
            // With several fake strands, the last one found is the one that drops, and the others
            // stay pinned.
            decoy = strand;
            decoyPin = pin;
        }
        co_await Seconds(Random::Range(1.5f, 2.f));
        Destroy(decoyPin);
        if (decoy) SetGravity(*decoy, FALLING_GRAVITY);
    }

    void StandStrand(Vec2 foot, bool isFake) {
        const auto strand = Instantiate("Udon/Prefabs/Udon");
        strand->SetParent(Object().Parent());
        strand->SetPosition(foot);
        strand->Get<Udon>()->Init(isFake, false, SHORT_LENGTH, false, FakeColor::FakeGray);
        strand->SetAngle(90);
    }

    Ref<SceneObject> _listUdonPosParrent;
    Ref<SceneObject> _smoke;
    bool _shouldActive = true;
};
REGISTER_COMPONENT(Stage2BigUdon);

}  // namespace vermel
