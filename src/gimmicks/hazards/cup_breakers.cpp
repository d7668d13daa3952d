#include "common/show_at.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "gimmicks/hazards/broken_pipe.h"

namespace vermel {
namespace {

/// A zone with this in its name makes the hazards that reach it harmless.
constexpr std::string_view DISARMING_ZONE = "RemovedAxe";

void Disarm(const SceneObject& hazard) {
    if (const auto outline = hazard.Get<PolygonCollider>()) outline->SetEnabled(false);
    if (const auto edge = hazard.Get<EdgeCollider>()) edge->SetEnabled(false);
}

}  // namespace

/// A blade that breaks the cup it touches.
class Knife : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        BrokenPipe::BreakIfHit(other);
        if (other.Object().NameContains(DISARMING_ZONE)) Disarm(Object());
    }
};
REGISTER_COMPONENT(Knife);

/// A blade that waits, then slides point first at a random speed.
class Knife2 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.AddRange("minSpeed", _minSpeed, "maxSpeed", _maxSpeed);
        settings.Add("delay", _delay);
    }

    void OnCreated() override {
        _rigidbody = Get<Rigidbody>();
        _rigidbody->SetType(BodyType::Static);
        _speed = Random::Range(_minSpeed, _maxSpeed);
    }

    void OnPhysicsStep() override {
        if (!_canUpdate) {
            if ((_waited += Time::FixedStep()) < _delay) return;
            _rigidbody->SetType(BodyType::Dynamic);
            _canUpdate = true;
        }
        _rigidbody->MovePosition(_rigidbody->Position() - Object().Up() * _speed * Time::FixedStep());
    }

    void OnTriggerEnter(Collider& other) override {
        if (Object().Position().y > HARMLESS_HEIGHT) BrokenPipe::BreakIfHit(other);
    }

private:
    static constexpr float HARMLESS_HEIGHT = -5.5f;

    float _minSpeed = 1;
    float _maxSpeed = 1;
    float _delay = 0;
    Ref<Rigidbody> _rigidbody;
    float _speed = 0;
    float _waited = 0;
    bool _canUpdate = false;
};
REGISTER_COMPONENT(Knife2);

/// Goes off on the cup, which it breaks, or harmlessly on anything named "DestroyBomb".
class Bomb : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("smoke", _smoke); }

    void OnTriggerEnter(Collider& other) override {
        if (BrokenPipe::BreakIfHit(other)) GoUpInSmoke();
        if (other.Object().NameContains("DestroyBomb")) {
            Disarm(Object());
            GoUpInSmoke();
        }
        if (other.Object().NameContains(DISARMING_ZONE)) Disarm(Object());
    }

private:
    void GoUpInSmoke() {
        if (!_smoke) return;
        Get<SpriteRenderer>()->SetEnabled(false);
        ShowCopyAt(_smoke, Object().Position());
    }

    Ref<SceneObject> _smoke;
};
REGISTER_COMPONENT(Bomb);

}  // namespace vermel
