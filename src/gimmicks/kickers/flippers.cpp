/*
 * Tosses strands up from two kinds of flipper. Both react to a contact with a tagged part, take
 * its parent as the strand, and swing out and back in a sequence whose last step lets them react
 * again. The first locks itself as a whole and pushes after the wind-up; the second locks out just
 * the strand that it threw and pushes at once.
 */
#include "Scripts/Constants/AutoCreating/TagName.h"
#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "play/strand/bodies.h"

namespace vermel {

namespace {

constexpr float WIND_UP_SECONDS = 0.05f;
constexpr float SWING_SECONDS = 0.1f;
constexpr float SWING_ANGLE = 30;

Ref<SceneObject> TouchingStrand(const Contact& contact) {
    return contact.other.Object().HasTag(TagName::UDON) ? contact.other.Object().Parent() : Ref<SceneObject>();
}

}  // namespace

/// A flipper that throws up one strand at a time.
class FlipperController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("isLeft", _isLeft);
        settings.Add("forceX", _forceX);
        settings.Add("forceY", _forceY);
    }

    void OnContactEnter(const Contact& contact) override {
        const auto strand = TouchingStrand(contact);
        // The flag is set in the same test that reads it, so a strand's further parts can't start
        // a second swing. It clears about 0.25 s later: 0.05 + 0.1 + 0.1.
        if (!strand || std::exchange(_isStartFlip, true)) return;
        const float side = _isLeft ? 1 : -1;
        Sequence(*this)
            .Wait(WIND_UP_SECONDS)
            .Call([strand, force = Vec2(-side * _forceX, _forceY)] {
                // The strand may be gone after the wind-up. With the defaults a left flipper
                // pushes by (20, 200), a right one by (-20, 200).
                if (strand) AddForceToEach(*strand, force);
            })
            .Add(Tween::LocalRotateTo(Object(), side * SWING_ANGLE, SWING_SECONDS))
            .Add(Tween::LocalRotateTo(Object(), side * REST_ANGLE, SWING_SECONDS))
            .Call([this] { _isStartFlip = false; });
    }

private:
    static constexpr float REST_ANGLE = -26;

    bool _isLeft = true;
    bool _isStartFlip = false;
    float _forceX = -20;
    float _forceY = 200;
};
REGISTER_COMPONENT(FlipperController);

/// A flipper that throws to one height however hard a strand lands. It tells strands apart by their names.
class FlipperController2 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("isLeft", _isLeft);
        settings.Add("forceValue", _forceValue);
    }

    void OnStarted() override {
        _startRotation = Object().LocalAngle();
        if (!_isLeft) _forceValue.x = -_forceValue.x;
    }

    void OnContactEnter(const Contact& contact) override {
        const auto strand = TouchingStrand(contact);
        if (!strand || std::ranges::count(_listCurrentUdonCanActive, strand->Name()) > 0) return;
        _listCurrentUdonCanActive.push_back(strand->Name());

        // Drawn once for the strand, so its bodies get the same push: 42 to 60 sideways by
        // default, mirrored on a right flipper.
        const Vec2 force{Random::Range(WEAKEST, 1.f) * _forceValue.x, _forceValue.y};
        for (const auto& body : strand->GetAllInChildren<Rigidbody>()) {
            body->SetVelocity({body->Velocity().x, 0});
            body->AddForce(force);
        }
        // The last step keeps the name rather than the strand, so the entry can be erased even if
        // the strand is gone by then.
        Sequence(*this)
            .Wait(WIND_UP_SECONDS)
            .Add(Tween::LocalRotateTo(Object(), _startRotation + (_isLeft ? SWING_ANGLE : -SWING_ANGLE), SWING_SECONDS))
            .Add(Tween::LocalRotateTo(Object(), _startRotation, SWING_SECONDS))
            .Call([this, name = strand->Name()] { std::erase(_listCurrentUdonCanActive, name); });
    }

private:
    static constexpr float WEAKEST = 0.7f;

    bool _isLeft = true;
    float _startRotation = 0;
    Vec2 _forceValue{60, 400};
    std::vector<std::string> _listCurrentUdonCanActive;
};
REGISTER_COMPONENT(FlipperController2);

}  // namespace vermel
