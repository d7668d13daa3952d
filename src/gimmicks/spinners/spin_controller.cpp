/*
 * Spins a rigidbody at a growing rate and breaks the joints of its strand once something touches a
 * trigger. The two classes meet only in the static event OnTriggerUdonSpin, so a raise reaches
 * each SpinController that is enabled at that moment, not just one partner. SpinController also
 * keeps its trigger object inactive for the first ten seconds.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "save/user_data.h"

namespace vermel {

/// Tells the spinners to let go when anything enters it, and vanishes.
class TriggerUdonSpin : public Component {
public:
    static inline Event<> OnTriggerUdonSpin;

    void OnTriggerEnter(Collider&) override {
        // The object can still exist after Destroy, so a second collider entering meanwhile would
        // raise the event again without this check.
        if (Object().IsBeingDestroyed()) return;
        OnTriggerUdonSpin.Raise();
        Destroy(Object());
    }
};
REGISTER_COMPONENT(TriggerUdonSpin);

/// Whirls a strand ever faster, until a trigger that appears late makes it let go.
class SpinController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udon", udon);
        settings.Require("trigger", trigger);
        settings.Add("rot", rot);
        settings.Add("step", step);
    }

    void OnEnabled() override {
        TriggerUdonSpin::OnTriggerUdonSpin.Add(this, &SpinController::TriggerUdonSpin_OnTriggerUdonSpin);
    }
    void OnDisabled() override { TriggerUdonSpin::OnTriggerUdonSpin.Remove(this); }

    void OnStarted() override {
        _rigidbody2D = Get<Rigidbody>();
        Start(OfferTrigger());
    }

    void OnFrame() override {
        if (Time::Delta() == 0) return;  // A pause must not wind it up.
        step = std::clamp(step + GAIN_A_FRAME, 0, FASTEST);
        // With step at 210 and a frame of 0.02 s, rot falls by 4.2 degrees, or by 1.47 while the
        // slow item is owed.
        rot -= Time::Delta() * float(step) * (UserData::IsOwedSlowItem() ? SLOW_ITEM_FACTOR : 1);
        _rigidbody2D->MoveRotation(rot);
    }

    void TriggerUdonSpin_OnTriggerUdonSpin() {
        if (udon) Destroy(udon->GetInChildren<FixedJoint>());
    }

private:
    static constexpr int GAIN_A_FRAME = 10;
    static constexpr int FASTEST = 30000;
    static constexpr float SLOW_ITEM_FACTOR = 0.35f;
    static constexpr float HOLD_SECONDS = 10;

    Routine OfferTrigger() {
        trigger->SetActive(false);
        co_await Seconds(HOLD_SECONDS);
        trigger->SetActive(true);
        trigger->Move({0, Random::Range(-0.4f, 0.3f)});
        co_await Seconds(1);
        // This goes on the spinner itself, a second after the trigger shows.
        Object().Add<CircleCollider>();
    }

    Ref<SceneObject> udon;
    Ref<SceneObject> trigger;
    Ref<Rigidbody> _rigidbody2D;
    float rot = 0;
    int step = 200;  // Degrees a second, clockwise.
};
REGISTER_COMPONENT(SpinController);

}  // namespace vermel
