/*
 * Times a firework in which decoy strands and one real strand burst from a core. Stage116 picks
 * the real one, which takes over the place of its decoy, and every piece then runs on its own
 * timers from OnStarted. No signal passes between core and pieces: they meet only because their
 * times agree, so a change to one must be matched in the other.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"

namespace vermel {

/// One piece of a firework's burst: it flies out unseen from the core to its place, hangs there a moment, and falls.
class FireworkContent : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("startPosition", _startPosition);
        settings.Add("endPosition", _endPosition);
        settings.Add("endRotation", _endRotation);
    }

    void OnStarted() override;

    void Show() {
        for (const auto& picture : Object().GetAllInChildren<SpriteRenderer>()) Tween::FadeTo(*picture, 1, 0.25f);
    }
    // Only the alpha goes to zero. The object stays active, so its timers still run.
    void Hide() {
        for (const auto& picture : Object().GetAllInChildren<SpriteRenderer>()) picture->SetAlpha(0);
    }
    void SetPhysicsEnabled(bool enabled) { SetBodyTypes(Object(), enabled ? BodyType::Dynamic : BodyType::Kinematic); }
    void MakeAllValuesDefault() { _startPosition = Object().Position(); }

    // Has to come before OnStarted of this piece reads _startPosition, or the piece would begin at
    // its own place and not the decoy's.
    void TakePlaceOf(const FireworkContent& twin) {
        _startPosition = twin._startPosition;
        _endPosition = twin._endPosition;
        Object().SetAngle(twin._endRotation);
    }

private:
    static constexpr float BURST_TIME = 2.5f;
    static constexpr float FLIGHT_SECONDS = 0.15f;
    static constexpr float FALL_TIME = 3.15f;

    Vec2 _startPosition;
    Vec2 _endPosition;
    float _endRotation = 0;
};
REGISTER_COMPONENT(FireworkContent);

/// A hidden real strand that can stand in for one decoy of the burst.
class FireworldRealUdon : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("fakeUdon", _fakeUdon); }

    void Enabled() {
        // The decoy goes as the real strand comes, so the burst keeps the same number of pieces.
        _fakeUdon->SetActive(false);
        Object().SetActive(true);
        if (const auto strand = Get<Udon>()) strand->SetIsFake(false);
        Get<FireworkContent>()->TakePlaceOf(*_fakeUdon->Get<FireworkContent>());
    }

private:
    Ref<SceneObject> _fakeUdon;
};
REGISTER_COMPONENT(FireworldRealUdon);

// Stands down here because it names FireworldRealUdon, which is declared after FireworkContent. A
// strand without that component is marked as fake, while a real one keeps the mark that Enabled
// gave it.
void FireworkContent::OnStarted() {
    Hide();
    if (const auto strand = Get<Udon>(); strand && !Get<FireworldRealUdon>()) strand->SetIsFake(true);
    SetPhysicsEnabled(false);
    Object().SetPosition(_startPosition);
    // The piece sets off at 2.5 seconds, arrives at 2.65 and falls at 3.15, so it hangs in place
    // for half a second.
    After(BURST_TIME, [this] {
        Show();
        Tween::MoveTo(Object(), _endPosition, FLIGHT_SECONDS);
    });
    After(FALL_TIME, [this] { SetPhysicsEnabled(true); });
}

/// Launches the firework, and draws which strand of its outer ring is the real one.
class Stage116 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("fireWorkCore", _fireWorkCore);
        settings.Require("realUdones", _realUdones);
    }

    void OnStarted() override {
        // The first six entries are skipped, so a draw of 57 gives 6 + 57 % 18 = 9. The index can
        // reach 23, and a list of fewer than 24 entries could make at() throw.
        _realUdones.at(INNER_RING + Random::Range(0, 100) % OUTER_RING)->Enabled();
        // The wait of 2 seconds and the flight of 0.5 add up to BURST_TIME, so the core fades as
        // the pieces fly out.
        Sequence(*this)
            .Wait(2)
            .Add(Tween::MoveTo(*_fireWorkCore, BURST_POINT, 0.5f))
            .Add(Tween::FadeTo(*_fireWorkCore->Get<SpriteRenderer>(), 0, 0.05f));
    }

private:
    static constexpr int INNER_RING = 6;
    static constexpr int OUTER_RING = 18;
    static constexpr Vec2 BURST_POINT{0.06f, 1.06f};

    Ref<SceneObject> _fireWorkCore;
    std::vector<Ref<FireworldRealUdon>> _realUdones;
};
REGISTER_COMPONENT(Stage116);

}  // namespace vermel
