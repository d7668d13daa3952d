/*
 * Lists its children, switches their edge colliders off and leaves the rest to a routine that
 * picks twice from that list. The first pick turns and stays up, the second becomes dynamic and
 * gets its edge back. SetTipType stands apart from this and is reached by its name through Expose.
 */
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "play/strand/bodies.h"

namespace vermel {

/// Of its children one tilts as a feint, and then another falls.
class Stage99 : public Component {
public:
    void Expose(Operations& operations) override { operations.Add("SetTipType", this, &Stage99::SetTipType); }

    void OnStarted() override {
        _listChild = Object().Children();
        for (const auto& child : _listChild) EnableEdge(*child, false);
        Start(RandomFalling());
    }

    Routine RandomFalling() {
        co_await Seconds(Random::Range(1.f, 2.f));
        const auto feint = Random::Pick(_listChild);
        // Leaves the list so that the second pick cannot be the feint, which means that two
        // children at least are needed.
        std::erase(_listChild, feint);
        const auto tilt = float(Random::Range(30, 40));
        const float sense = Random::Range(0, 100) <= 50 ? -1 : 1;
        Tween::RotateBy(*feint, sense * tilt, 0.35f);

        // Outlasts the tilt of 0.35, so the feint has come to rest before the fall.
        co_await Seconds(0.875f);
        const auto falling = Random::Pick(_listChild);
        SetBodyTypes(*falling, BodyType::Dynamic);
        EnableEdge(*falling, true);
    }

    void SetTipType() {
        for (const auto& body : Object().GetAllInChildren<Rigidbody>())
            if (body->Object().NameContains("Tip")) body->SetType(BodyType::Kinematic);
    }

private:
    static void EnableEdge(SceneObject& piece, bool isOn) {
        if (const auto edge = piece.Get<EdgeCollider>()) edge->SetEnabled(isOn);
    }

    std::vector<Ref<SceneObject>> _listChild;
};
REGISTER_COMPONENT(Stage99);

}  // namespace vermel
