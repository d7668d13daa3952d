/*
 * A catcher, a rain of pieces and the filled pieces work together through two events. The catcher
 * sleeps at first, and on waking it raises a static event that makes the rain drop a filled piece
 * in place of an empty one. When the filled piece enters the catcher it comes apart, frees its
 * strand and raises an event of its own, which tells the rain that no replacement is needed. The
 * waves of empty pieces go on regardless.
 */
#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace vermel {

/// A piece of sushi in two parts, with a strand hidden between them.
class ShushiController : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("udon", udon); }

    void OnStarted() override {
        _fixedJoint2D = Get<FixedJoint>();
        udon->SetActive(false);
    }

    void Seperate() {
        udon->SetActive(true);
        // The strand and, below, the other part leave their parents, so they no longer move or
        // vanish with them.
        udon->SetParent({});
        // The other part is reached through the joint, so it must be released before the joint is
        // disconnected.
        _fixedJoint2D->ConnectedBody()->Object().SetParent({});
        _fixedJoint2D->SetConnectedBody({});
        Destroy(_fixedJoint2D);
        OnSeparated.Raise();
    }

    Event<> OnSeparated;

private:
    Ref<SceneObject> udon;
    Ref<FixedJoint> _fixedJoint2D;
};
REGISTER_COMPONENT(ShushiController);

/// Wakes after a while, and takes apart the first filled piece to enter its trigger, which is its first collider. Its
/// solid part swallows pieces.
class TriggerShushi : public Component {
public:
    // Shared by all catchers, so a listener needs no reference to one. It outlives the objects of
    // a level, which is why listeners have to remove themselves.
    static inline Event<> OnTriggerEnable;

    void OnStarted() override { Start(Wake()); }

    void OnTriggerEnter(Collider& other) override {
        const auto piece = other.Get<ShushiController>();
        // Anything without a ShushiController passes and leaves the flag alone, so empty pieces
        // cannot use up the single opening.
        if (_wasTrigger || !piece) return;
        _wasTrigger = true;
        piece->Seperate();
    }

    void OnContactEnter(const Contact& contact) override {
        if (contact.other.Object().Layer() == LayerNo::UDON2) Destroy(contact.other.Object());
    }

private:
    Routine Wake() {
        _collider2D = Get<Collider>();
        _collider2D->SetEnabled(false);
        co_await Seconds(Random::Range(12.f, 15.f));
        // The rain only notes this signal and acts on it in a later wave, by which time the
        // collider is on again.
        OnTriggerEnable.Raise();
        _collider2D->SetEnabled(true);
    }

    bool _wasTrigger = false;
    Ref<Collider> _collider2D;
};
REGISTER_COMPONENT(TriggerShushi);

/// Rains empty sushi in waves, and a filled piece once the catcher is awake.
class StageShushiFallDown : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("shushisFake", shushisFake);
        settings.Require("shushisReal", shushisReal);
    }

    void OnEnabled() override {
        TriggerShushi::OnTriggerEnable.Add(this, &StageShushiFallDown::TriggerShushi_OnTriggerEnable);
    }
    void OnDisabled() override { TriggerShushi::OnTriggerEnable.Remove(this); }
    void OnStarted() override { Start(Rain()); }

private:
    static constexpr float WAVE_SECONDS = 1.4f;
    static constexpr float SPREAD = 1.4f;
    static constexpr float BELOW_EVERY_SCREEN = -8;

    void TriggerShushi_OnTriggerEnable() { _triggerEnable = true; }

    static Vec2 Spot(float height) { return {Random::Range(-SPREAD, SPREAD), height}; }

    Routine Rain() {
        co_await Seconds(1);
        while (true) {
            const bool hasExtra = Random::Range(0.f, 1.f) < 0.5f;
            // A wave has two pieces, or three about half the time, at heights 2.5 apart. Only the
            // one at height 0 can be a filled piece.
            InstantieShushi(shushisFake, {0, 2.5f});
            DropMiddlePiece(Spot(0));
            if (hasExtra) InstantieShushi(shushisFake, Spot(5));
            co_await Seconds(WAVE_SECONDS);
        }
    }

    // Drops a filled piece on the wake signal or after a miss, and an empty one otherwise. While a
    // filled piece is unopened and still above -8, the waves stay empty. Once it is at -8.5, or
    // destroyed, the next wave brings another. After an opening, its fall no longer counts as a
    // miss.
    void DropMiddlePiece(Vec2 offset) {
        // A filled piece that missed the catcher is followed by another, or the level would never end.
        const bool wasMissed = _isRealUnopened && (!_realPiece || _realPiece->Position().y < BELOW_EVERY_SCREEN);
        // The exchange reads and clears the signal at once, so one signal yields one filled piece.
        // It stands first so that it also runs after a miss. Behind wasMissed it would be skipped
        // then, and the signal left over would bring a second piece in the next wave.
        if (!std::exchange(_triggerEnable, false) && !wasMissed) {
            InstantieShushi(shushisFake, offset);
            return;
        }
        _realPiece = InstantieShushi(shushisReal, offset);
        _isRealUnopened = true;
        _realPiece->Get<ShushiController>()->OnSeparated.Add(this, [this] { _isRealUnopened = false; });
    }

    Ref<SceneObject> InstantieShushi(const std::vector<Ref<SceneObject>>& templates, Vec2 offset) {
        const int angle = Random::Range(0, 360);
        const auto piece = InstantiateAt(Random::Pick(templates), Object().Position() + offset);
        piece->SetAngle(float(angle));
        piece->SetActive(true);
        piece->Get<Rigidbody>()->AddTorque(float(Random::Range(-100, 100)));
        return piece;
    }

    std::vector<Ref<SceneObject>> shushisFake;
    std::vector<Ref<SceneObject>> shushisReal;
    bool _triggerEnable = false;
    Ref<SceneObject> _realPiece;
    bool _isRealUnopened = false;
};
REGISTER_COMPONENT(StageShushiFallDown);

}  // namespace vermel
