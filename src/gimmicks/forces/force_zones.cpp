#include "Scripts/Constants/AutoCreating/TagName.h"
#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "play/strand/bodies.h"

namespace vermel {

/// Scales the velocity of each tip that lies on it, step by step.
class AccelerationBar : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("accelerationRate", _accelerationRate); }

    void OnContactStay(const Contact& contact) override {
        const SceneObject& tip = contact.other.Object();
        if (const auto body = tip.Get<Rigidbody>(); body && tip.HasTag(TagName::UDON))
            body->SetVelocity(body->Velocity() * _accelerationRate);
    }

private:
    float _accelerationRate = 1;
};
REGISTER_COMPONENT(AccelerationBar);

/// Pushes a whole strand up or down whenever one of its tips crosses the border of its trigger.
class LocalGravity : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("forceValue", _forceValue); }
    void OnTriggerEnter(Collider& other) override { Push(other.Object()); }
    void OnTriggerExit(Collider& other) override { Push(other.Object()); }

private:
    void Push(const SceneObject& tip) const {
        if (tip.NameContains("Tip") && tip.Parent()) AddForceToEach(*tip.Parent(), {0, _forceValue});
    }

    float _forceValue = -100;
};
REGISTER_COMPONENT(LocalGravity);

/// On a strand's first touch, shoots a bar to the right as far as a random place.
class VerticalBarController : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("verticalBar", _verticalBar); }

    void OnContactEnter(const Contact& contact) override {
        if (!contact.other.Object().HasTag(TagName::UDON) || std::exchange(_isCollide, true)) return;
        _limitX = Random::Range(-2.f, -0.5f);
        _currentVelocity.x = SPEED;
    }

    void OnFrame() override {
        if (_verticalBar->Object().Position().x >= _limitX) {
            _currentVelocity.x = 0;
            _verticalBar->SetType(BodyType::Kinematic);
        }
        _verticalBar->SetVelocity(_currentVelocity);
    }

private:
    static constexpr float SPEED = 18;

    Ref<Rigidbody> _verticalBar;
    Vec2 _currentVelocity;
    bool _isCollide = false;
    float _limitX = 100;
};
REGISTER_COMPONENT(VerticalBarController);

}  // namespace vermel
