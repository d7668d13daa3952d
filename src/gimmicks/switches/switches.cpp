/*
 * Turns touches, or the passing of time, into changes of other objects: tweens start, a conveyor
 * changes speed, hinges lose their limits, sprites show or hide. NameSwitch holds the shared
 * one-shot test, and its subclasses supply Fire for what follows. The remaining classes stand
 * alone and react to solid contacts, to trigger entries or to a delay begun at start. Effects that
 * need time run as routines, so the callback that starts them returns at once.
 */
#include "common/fixed_step_wait.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"

namespace vermel {

namespace {

/// Fires once, when something with a given part of a name enters its trigger.
class NameSwitch : public Component {
public:
    // A subclass that adds settings of its own must call this too, or the name can't be
    // configured.
    void Describe(Settings& settings) override { settings.Add("nameContain", _nameContain); }

    void OnTriggerEnter(Collider& other) override {
        // The name is tested first, and && skips the exchange when it doesn't match. A stranger
        // entering therefore doesn't use up the single shot.
        if (other.Object().NameContains(_nameContain) && std::exchange(_shouldActive, false)) Fire();
    }

private:
    virtual void Fire() = 0;

    std::string _nameContain = "Tip";
    bool _shouldActive = true;
};

}  // namespace

/// Starts a tween, and gives a conveyor a last run at another speed before its curve turns into a plain edge.
class SwitchControl : public NameSwitch {
public:
    void Describe(Settings& settings) override {
        NameSwitch::Describe(settings);
        settings.Add("tweenNeedActive", _tweenNeedActive);
        settings.Add("surfraceSet", _surfraceSet);
        settings.Add("nextSurefaceValue", _nextSurefaceValue);
        settings.Add("timeDelaySet", _timeDelaySet);
        settings.Add("curveObj", _curveObj);
    }

    // The curve begins with its polygon collider on and its edge collider off, whatever the scene
    // had set.
    void OnStarted() override { UseEdge(false); }

private:
    static constexpr float LAST_RUN_GRIP = 0.3f;
    static constexpr float LAST_RUN_SECONDS = 0.5f;

    void Fire() override {
        if (_tweenNeedActive) _tweenNeedActive->SetEnabled(true);
        if (_surfraceSet) Start(ChangeSurface());
    }

    // With a delay of 2 s, the new speed and the weaker grip apply from 2 s, and at 2.5 s the
    // effector goes off and the edge replaces the polygon. Fire starts this only when a surface
    // effector is set, so without one the curve keeps its polygon.
    Routine ChangeSurface() {
        co_await Seconds(_timeDelaySet);
        _surfraceSet->SetSpeed(_nextSurefaceValue);
        _surfraceSet->SetForceScale(LAST_RUN_GRIP);
        co_await Seconds(LAST_RUN_SECONDS);
        _surfraceSet->SetEnabled(false);
        UseEdge(true);
    }

    // Keeps the two colliders opposite to each other. Either may be absent, and then just the
    // other is switched.
    void UseEdge(bool use) {
        if (!_curveObj) return;
        if (const auto edge = _curveObj->Get<EdgeCollider>()) edge->SetEnabled(use);
        if (const auto polygon = _curveObj->Get<PolygonCollider>()) polygon->SetEnabled(!use);
    }

    Ref<TweenComponent> _tweenNeedActive;
    Ref<SurfaceEffector> _surfraceSet;
    float _nextSurefaceValue = 0;
    float _timeDelaySet = 0;
    Ref<SceneObject> _curveObj;
};
REGISTER_COMPONENT(SwitchControl);

/// Lets hinges swing free of their limits.
class SwitchActive : public NameSwitch {
public:
    enum class ActiveType { None, DeActiveJointLimit };

    void Describe(Settings& settings) override {
        NameSwitch::Describe(settings);
        settings.Add("activeType", _activeType);
        settings.Add("listJointActive", _listJointActive);
    }

private:
    void Fire() override {
        // With the default type None the shot is spent and no hinge changes.
        if (_activeType == ActiveType::DeActiveJointLimit)
            for (const auto& hinge : _listJointActive) hinge->SetUseLimits(false);
    }

    ActiveType _activeType = ActiveType::None;
    std::vector<Ref<HingeJoint>> _listJointActive;
};
REGISTER_COMPONENT(SwitchActive);

/// A solid button that sinks to its parent's origin under a tip and sets tweens going.
class CustomSwitch : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("tweenRot", TweenRot);
        settings.Add("tweenPot", TweenPot);
    }

    void OnContactEnter(const Contact& contact) override {
        // As in NameSwitch, the exchange comes last, so contact with anything but a tip leaves the
        // button ready. Later tips fail here and don't snap it again.
        if (!contact.other.Object().NameContains("Tip") || !std::exchange(_canShoot, false)) return;
        // An empty vector is the zero position, measured from the parent.
        Object().SetLocalPosition({});
        PlayTweens();
    }

    void OnContactExit(const Contact& contact) override {
        if (!contact.other.Object().NameContains("Tip")) return;
        Tween::LocalMoveTo(Object(), {}, 0.2f);
        PlayTweens();
    }

private:
    void PlayTweens() {
        for (const auto& tween : TweenRot) tween->PlayForward();
        for (const auto& tween : TweenPot) tween->PlayForward();
    }

    std::vector<Ref<RotationTween>> TweenRot;
    std::vector<Ref<PositionTween>> TweenPot;
    bool _canShoot = true;
};
REGISTER_COMPONENT(CustomSwitch);

/// Shows or hides whatever enters its trigger.
class SpriteEnableChanger : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("isEnabled", _isEnabled); }

    void OnTriggerEnter(Collider& other) override {
        // There is no name test and no one-shot flag, so each entry counts, and leaving the
        // trigger undoes nothing. Colliders without a sprite renderer are passed over.
        if (const auto picture = other.Get<SpriteRenderer>()) picture->SetEnabled(_isEnabled);
    }

private:
    bool _isEnabled = false;
};
REGISTER_COMPONENT(SpriteEnableChanger);

/// A switch that time throws: it starts a tween or, counting in physics steps, activates an object.
class NGDelayThenEnable : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("tweenNeedActive", _tweenNeedActive);
        settings.Add("timeActive", _timeActive);
        settings.Add("shoulEnableObjUseFixedUpdate", _shoulEnableObjUseFixedUpdate);
        settings.Add("goNeedActive", _goNeedActive);
    }

    void OnStarted() override { Start(EnableLater()); }

private:
    Routine EnableLater() {
        // The flag picks the clock and the target together: physics steps go with the object,
        // ordinary seconds with the tween. The target of the branch not taken is ignored even if
        // it is set.
        if (_shoulEnableObjUseFixedUpdate) {
            co_await FixedStepWait::Wait(_timeActive);
            if (_goNeedActive) _goNeedActive->SetActive(true);
        } else {
            co_await Seconds(_timeActive);
            if (_tweenNeedActive) _tweenNeedActive->SetEnabled(true);
        }
    }

    Ref<TweenComponent> _tweenNeedActive;
    float _timeActive = 0;
    bool _shoulEnableObjUseFixedUpdate = false;
    Ref<SceneObject> _goNeedActive;
};
REGISTER_COMPONENT(NGDelayThenEnable);

}  // namespace vermel
