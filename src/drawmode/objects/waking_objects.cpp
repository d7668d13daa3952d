#include "drawmode/pencil/pencil_manager.h"
#include "engine/tween/tween_components.h"

namespace vermel {
namespace {

/// From the first stroke's end to the removal of a level's gates.
constexpr float SECONDS_TO_GATE_REMOVAL = 0.35f;

}  // namespace

/// A level object that waits while the player draws, and wakes when the first stroke ends.
class WakingObject : public Component {
public:
    void OnFrame() override {
        if (!_isAwake && PencilManager::Instance()->isPlaying) {
            _isAwake = true;
            Wake();
        }
    }

protected:
    virtual void Wake() = 0;

private:
    bool _isAwake = false;
};

/// A level gate holds the strands back and fades away. One turned by 90 degrees stays, unless the level has a level one
/// too.
class StartGate : public WakingObject {
public:
    void Describe(Settings& settings) override {
        settings.Require("horizontalGate", horizontalGate);
        settings.Require("verticalGate", verticalGate);
    }

    void OnStarted() override {
        const bool isVertical = int(Object().LocalEulerAngles().z) == 90;
        verticalGate->SetActive(isVertical);
        horizontalGate->SetActive(!isVertical);
        PencilManager::Instance()->needFadeOutGate |= !isVertical;
    }

private:
    void Wake() override {
        if (!PencilManager::Instance()->needFadeOutGate) return;
        AlphaTween::Begin(*horizontalGate, 0.3f, 0);
        After(SECONDS_TO_GATE_REMOVAL, [this] { Destroy(Object()); });
    }

    Ref<SceneObject> horizontalGate;
    Ref<SceneObject> verticalGate;
};
REGISTER_COMPONENT(StartGate);

/// The look of an upright door as it opens. When its gate takes the door away, this picture of it, which stands at the
/// hinged face and collides with nothing, folds in towards the hinge and fades.
class DoorLeaf : public WakingObject {
public:
    void Describe(Settings& settings) override {
        settings.Require("door", _door);
        settings.Add("seconds", _seconds);
    }

    void OnStarted() override { AlphaTween::Begin(Object(), 0, 0); }

private:
    void Wake() override {
        if (!PencilManager::Instance()->needFadeOutGate || !_door->IsActive()) return;
        // It outlives the gate.
        Object().SetParent(Object().Parent()->Parent());
        Start(Open());
    }

    Routine Open() {
        co_await Seconds(SECONDS_TO_GATE_REMOVAL);
        AlphaTween::Begin(Object(), 0, 1);
        // Across the door: it swings towards the player, and shows its edge at the hinge.
        ScaleTween::Begin(Object(), _seconds, {1, FOLDED})->ease = Ease::OutQuad;
        co_await Seconds(_seconds * SHOWN_PART);
        AlphaTween::Begin(Object(), _seconds * (1 - SHOWN_PART), 0);
        co_await Seconds(_seconds * (1 - SHOWN_PART));
        Destroy(Object());
    }

    static constexpr float FOLDED = 0.15f;
    /// Of the fold, before the fading.
    static constexpr float SHOWN_PART = 0.6f;

    Ref<SceneObject> _door;
    float _seconds = 0.3f;
};
REGISTER_COMPONENT(DoorLeaf);

/// A cover that fades out.
class BlackScreen : public WakingObject {
    void Wake() override { AlphaTween::Begin(Object(), 0.25f, 0); }
};
REGISTER_COMPONENT(BlackScreen);

/// A body that is held, and then falls.
class FallObject : public WakingObject {
public:
    void Describe(Settings& settings) override {
        settings.Add("myMass", myMass);
        settings.Add("myGravityScale", myGravityScale);
    }

    void OnStarted() override {
        const auto body = Get<Rigidbody>();
        body->SetMass(myMass);
        body->SetGravityScale(myGravityScale);
        body->SetType(BodyType::Kinematic);
    }

private:
    void Wake() override { Get<Rigidbody>()->SetType(BodyType::Dynamic); }

    float myMass = 100;
    float myGravityScale = 2;
};
REGISTER_COMPONENT(FallObject);

/// Pours about `waterAmount` drops over about `duration` seconds.
class WaterController : public WakingObject {
public:
    void Describe(Settings& settings) override {
        settings.Require("singleWater", singleWater);
        settings.AddWithin("waterAmount", waterAmount, 1, 500);
        settings.AddWithin("maxValue", maxValue, 2, 20);
        settings.Add("duration", duration);
        settings.Add("delayStart", delayStart);
    }

private:
    static constexpr Vec2 SCATTER{0.2f, 0.2f};

    void Wake() override { Start(Pour()); }

    Routine Pour() {
        if (delayStart > 0) co_await Seconds(delayStart);
        for (int waterStep = 0; waterStep < waterAmount;) {
            co_await Seconds(duration / float(waterAmount));
            for (int drops = Random::Range(0, maxValue); drops > 0; --drops, ++waterStep) {
                const auto drop = Instantiate(singleWater, Object());
                drop->SetLocalPosition(Random::Range(-SCATTER, SCATTER));
                drop->SetActive(true);
            }
        }
    }

    Ref<SceneObject> singleWater;
    int waterAmount = 20;
    int maxValue = 3;  // Each step pours fewer drops than this.
    float duration = 2;
    float delayStart = 0;
};
REGISTER_COMPONENT(WaterController);

}  // namespace vermel
