#include "Scripts/Constants/AutoCreating/SortingLayerName.h"
#include "engine/physics/physics.h"
#include "gimmicks/balloons/fixing_udon_spwan.h"

namespace vermel {

/// Turns gravity upwards, so that hidden balloons carry their strands up. When something reaches this trigger, gravity
/// comes back five times as strong, and only one of the strands is left to fall.
class Stage154 : public Component {
public:
    void OnEnabled() override { FixingUdonSpwan::OnBalloonCreated.Add(this, &Stage154::BalloonCreated); }

    void OnStarted() override {
        NormalGravity = Physics::Gravity();
        OppositeGravity = -NormalGravity;
        Physics::SetGravity(OppositeGravity);
    }

    void OnDisabled() override {
        Physics::SetGravity(NormalGravity);
        FixingUdonSpwan::OnBalloonCreated.Remove(this);
    }

    void OnTriggerEnter(Collider&) override {
        if (std::exchange(_wasTrigger, true)) return;
        Physics::SetGravity(NormalGravity * FALL_FACTOR);
        const int kept = Random::Index(listUdon);
        for (int i = 0; i < std::ssize(listUdon); ++i) {
            if (!listUdon[i]) continue;
            if (i == kept)
                Sort(*listUdon[i], SortingLayerName::UDON, 0);
            else
                listUdon[i]->SetActive(false);
        }
    }

    Vec2 NormalGravity = Physics::Gravity();
    Vec2 OppositeGravity;
    std::vector<Ref<SceneObject>> listUdon;

private:
    static constexpr float FALL_FACTOR = 5;
    /// A balloon stops itself every frame, so this gives it a steady speed rather than an acceleration.
    static constexpr float BALLOON_GRAVITY_SCALE = 20;

    void BalloonCreated(Ref<Ballon> balloon, Ref<SceneObject> udon) {
        const auto body = balloon->Get<Rigidbody>();
        body->SetType(BodyType::Dynamic);
        body->SetGravityScale(BALLOON_GRAVITY_SCALE);
        listUdon.push_back(udon);
        Sort(*udon, SortingLayerName::UDON_BACK, -2);
    }

    static void Sort(SceneObject& udon, std::string_view layer, int order) {
        for (const auto& sprite : udon.GetAllInChildren<SpriteRenderer>()) {
            sprite->SetSortingLayer(layer);
            sprite->SetSortingOrder(order);
        }
    }

    bool _wasTrigger = false;
};
REGISTER_COMPONENT(Stage154);

}  // namespace vermel
