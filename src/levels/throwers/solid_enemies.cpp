#include "engine/physics/collider.h"
#include "gimmicks/hazards/broken_pipe.h"

namespace vermel {

/// A hazard that bounces off shields, breaks the cup, and is harmless once it has met something named "RemovedAxe".
class SolidEnemy : public Component {
public:
    void OnContactEnter(const Contact& contact) override {
        const auto body = contact.other.Body();
        SceneObject& other = body ? body->Object() : contact.other.Object();
        if (other.NameContains("UdonCylinder")) {
            if (const auto cup = FindFirst<BrokenPipe>()) cup->ActiveTween();
            for (const auto& collider : other.GetAllInChildren<Collider>()) collider->SetEnabled(false);
        }
        DisarmOn(other);
        OnHit(other);
    }

    void OnTriggerEnter(Collider& other) override { DisarmOn(other.Object()); }

private:
    virtual void Disarm() = 0;
    virtual void OnHit(const SceneObject&) {}

    void DisarmOn(const SceneObject& other) {
        if (other.NameContains("RemovedAxe")) Disarm();
    }
};

/// An enemy that a `StageRiseUp` throws. Its triggers break the cup too.
class StageRiseUp_Enemy : public SolidEnemy {
public:
    void OnTriggerEnter(Collider& other) override {
        BrokenPipe::BreakIfHit(other);
        SolidEnemy::OnTriggerEnter(other);
    }

private:
    void Disarm() override {
        if (const auto outline = Get<PolygonCollider>()) outline->SetEnabled(false);
        if (const auto edge = Get<EdgeCollider>()) edge->SetEnabled(false);
    }
};
REGISTER_COMPONENT(StageRiseUp_Enemy);

/// An enemy in the field of a `StageRiseUp_2`. A shield or a ball knocks it out of the field, and it falls.
class StageRiseUp_Enemy_2 : public SolidEnemy {
private:
    static constexpr float FALLING_GRAVITY = 3;

    void Disarm() override { Get<Collider>()->SetEnabled(false); }

    void OnHit(const SceneObject& other) override {
        if (!other.NameContains("Protect") && !other.NameContains("Ball")) return;
        if (!std::exchange(_shouldChangeParent, false)) return;
        Object().SetParent(Object().Parent()->Parent());
        Get<Rigidbody>()->SetGravityScale(FALLING_GRAVITY);
    }

    bool _shouldChangeParent = true;
};
REGISTER_COMPONENT(StageRiseUp_Enemy_2);

}  // namespace vermel
