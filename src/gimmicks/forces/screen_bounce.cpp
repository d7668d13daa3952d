/*
 * Turns gravity round for a while and walls in the screen. BoundScreen saves the global gravity at
 * the start, reverses it, and gives it back when its time is up or when it is disabled, whichever
 * comes first. It also remembers the top tip of the last strand spawned; a BoundReflect that is
 * touched sends its push through the shared BoundScreen to that tip, whichever tip touched it.
 */
#include <optional>

#include "Scripts/Constants/AutoCreating/TagName.h"
#include "app/singleton_component.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "play/spawners/udon_spawn.h"
#include "play/strand/udon.h"

namespace vermel {

namespace {

/// This frame's length on a clock that a pause stops and slow motion does not stretch.
float UnslowedDelta() {
    return Time::Delta() > 0 ? Time::UnscaledDelta() : 0;
}

}  // namespace

/// Lets things float upward for about ten seconds, between walls that it puts at the edges of the screen.
class BoundScreen : public SingletonComponent<BoundScreen> {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonShooters", UdonShooters);
        settings.Require("top", Top);
        settings.Require("left", Left);
        settings.Require("right", Right);
    }

    void OnCreated() override { Random::Pick(UdonShooters)->SetActive(true); }
    // The type is qualified because the method of the same name hides it in this class.
    void OnEnabled() override { vermel::UdonSpawn::OnUdonSpawn.Add(this, &BoundScreen::UdonSpawn); }

    void OnStarted() override {
        NormalGravity = Physics::Gravity();
        // Must come after the gravity is saved. A pull of -10 becomes 1, gently upward.
        Physics::SetGravity(*NormalGravity * FLOATING_GRAVITY);
        time = float(Random::Range(10, 12));
        const Rect view = Camera::Main()->View();
        Top->SetPosition({0, view.max.y});
        Left->SetPosition({view.min.x, 0});
        Right->SetPosition({view.max.x, 0});
    }

    void OnFrame() override {
        if (time >= 0 && (time -= UnslowedDelta()) < 0) RestoreGravity();
    }

    void OnDisabled() override {
        vermel::UdonSpawn::OnUdonSpawn.Remove(this);
        RestoreGravity();
    }

    void UdonSpawn(Ref<SceneObject> strand) { TopTip = strand->Get<Udon>()->TopTip()->Get<Rigidbody>(); }

    void AddRefectForce(Vec2 force) {
        if (TopTip) TopTip->AddForce(force);
    }

private:
    static constexpr float FLOATING_GRAVITY = -0.1f;

    void RestoreGravity() {
        // Emptying the saved value makes a second call do nothing, so disabling after the time is
        // up does not overwrite a gravity set since.
        if (const auto gravity = std::exchange(NormalGravity, {})) Physics::SetGravity(*gravity);
    }

    std::vector<Ref<SceneObject>> UdonShooters;
    Ref<SceneObject> Top;
    Ref<SceneObject> Left;
    Ref<SceneObject> Right;
    Ref<Rigidbody> TopTip;
    std::optional<Vec2> NormalGravity;  // Held only while gravity is reversed.
    float time = 0;
};
REGISTER_COMPONENT(BoundScreen);

/// A wall of a `BoundScreen`. Its name says which way it throws the strand back.
class BoundReflect : public Component {
public:
    void OnFrame() override {
        if (time >= 0) time -= UnslowedDelta();
    }

    void OnContactEnter(const Contact& contact) override {
        const SceneObject& tip = contact.other.Object();
        // A touch within 0.1 seconds of the last one counted is ignored, so one bounce is not
        // pushed twice.
        if (time >= 0 || !tip.HasTag(TagName::UDON)) return;
        time = COOL_DOWN;
        if (const auto screen = BoundScreen::Instance(); screen && tip.Get<Rigidbody>()) screen->AddRefectForce(Push());
    }

private:
    static constexpr float COOL_DOWN = 0.1f;

    Vec2 Push() const {
        if (Object().NameContains("Left")) return {10000, 0};
        if (Object().NameContains("Right")) return {-10000, 0};
        if (Object().NameContains("Top")) return {0, -5000};
        return {};
    }

    float time = 0;
};
REGISTER_COMPONENT(BoundReflect);

}  // namespace vermel
