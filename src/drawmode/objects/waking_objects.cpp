#include "drawmode/pencil/pencil_manager.h"
#include "engine/tween/tween_components.h"

namespace vermel {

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
        After(0.35f, [this] { Destroy(Object()); });
    }

    Ref<SceneObject> horizontalGate;
    Ref<SceneObject> verticalGate;
};
REGISTER_COMPONENT(StartGate);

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
