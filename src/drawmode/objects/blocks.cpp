/*
 * Obstacles of a draw level: a block that breaks, a spring pad and a fire marker. In the first two
 * a physics callback sets a flag and starts a routine, so that further touches do not start a
 * second one. The block ends destroyed with its flag still set, while the pad clears its own after
 * each flick and can work again.
 */
#include "Scripts/Constants/AutoCreating/TagName.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace vermel {

/// Breaks a moment after the first thing touches it.
class BreakingBlock : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("crashParticle", crashParticle);
        settings.Add("delayStart", delayStart);
    }

    void OnContactEnter(const Contact&) override {
        if (!std::exchange(isCrashed, true)) CrashNow();
    }

    void CrashNow() { Start(Break()); }

private:
    Routine Break() {
        co_await Seconds(delayStart);
        Get<SpriteRenderer>()->SetEnabled(false);
        Get<Collider>()->SetEnabled(false);
        if (crashParticle) crashParticle->SetActive(true);
        // The block is already gone to the eye and to physics. The object stays a second longer to
        // give the particles time.
        co_await Seconds(1);
        Destroy(Object());
    }

    Ref<SceneObject> crashParticle;
    float delayStart = 0.5f;
    bool isCrashed = false;
};
REGISTER_COMPONENT(BreakingBlock);

/// A spring pad. What enters its trigger meets a very bouncy collider, which is there for one short flick only.
class JumperBlock : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("jumperSprite", jumperSprite);
        settings.Require("myJumper", myJumper);
        settings.Require("jumperCollider", jumperCollider);
        settings.Add("bounciness", bounciness);
    }

    // The friction is passed back in because the material is set as a whole.
    void OnStarted() override { jumperCollider->SetMaterial({jumperCollider->GetMaterial().friction, bounciness}); }

    void OnTriggerEnter(Collider& other) override {
        // The tag is tested first, so that a platform in the trigger does not use up the flag.
        if (!other.Object().HasTag(TagName::PLATFORMS) && !std::exchange(startAction, true)) Start(Flick());
    }

private:
    struct Pose {
        int frame;
        float seconds;
    };
    // The poses last 0.12 seconds, and with the wait before them the collider is on for about
    // 0.15. Frame 3 is the last shown and stays, so jumperSprite needs at least four sprites.
    static constexpr Pose POSES[] = {{1, 0.03f}, {0, 0.03f}, {1, 0.02f}, {2, 0.02f}, {3, 0.02f}};

    Routine Flick() {
        jumperCollider->SetEnabled(true);
        co_await Seconds(0.03f);
        for (const Pose& pose : POSES) {
            myJumper->SetSprite(jumperSprite.at(pose.frame));
            co_await Seconds(pose.seconds);
        }
        startAction = false;
        jumperCollider->SetEnabled(false);
    }

    std::vector<Sprite> jumperSprite;
    Ref<SpriteRenderer> myJumper;
    Ref<Collider> jumperCollider;
    float bounciness = 3;
    bool startAction = false;
};
REGISTER_COMPONENT(JumperBlock);

/// Marks a fire. Strands know it by its tag.
class FireObbject : public Component {};
REGISTER_COMPONENT(FireObbject);

}  // namespace vermel
