#include <algorithm>

#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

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
        udon->SetParent({});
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
    static inline Event<> OnTriggerEnable;

    void OnStarted() override {
        _collider2D = Get<Collider>();
        _collider2D->SetEnabled(false);
        After(Random::Range(12.f, 15.f), [this] {
            OnTriggerEnable.Raise();
            _collider2D->SetEnabled(true);
        });
    }

    void OnTriggerEnter(Collider& other) override {
        const auto piece = other.Get<ShushiController>();
        if (_wasTrigger || !piece) return;
        _wasTrigger = true;
        piece->Seperate();
    }

    void OnContactEnter(const Contact& contact) override {
        if (contact.other.Object().Layer() == LayerNo::UDON2) Destroy(contact.other.Object());
    }

private:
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
    /// The pieces of a wave appear one after the other at one height, this far apart in seconds.
    static constexpr float STAGGER_SECONDS = 0.3f;
    /// The top bar's depth in world units at every screen size, and a piece's reach from its middle; pieces appear
    /// below both, so that none passes over the bar.
    static constexpr float BAR_DEPTH = 1.25f;
    static constexpr float PIECE_REACH = 0.75f;
    static constexpr float APPEAR_SECONDS = 0.15f;
    static constexpr float BELOW_EVERY_SCREEN = -8;

    void TriggerShushi_OnTriggerEnable() { _triggerEnable = true; }

    static Vec2 Spot() { return {Random::Range(-SPREAD, SPREAD), 0}; }

    Routine Rain() {
        _spawnY = Object().Position().y;
        if (const auto camera = Camera::Main())
            _spawnY = std::min(_spawnY, camera->View().max.y - BAR_DEPTH - PIECE_REACH);
        co_await Seconds(1);
        while (true) {
            const bool hasExtra = Random::Range(0.f, 1.f) < 0.5f;
            if (hasExtra) InstantieShushi(shushisFake, Spot());
            co_await Seconds(STAGGER_SECONDS);
            InstantieShushi(shushisFake, Spot());
            co_await Seconds(STAGGER_SECONDS);
            DropMiddlePiece(Spot());
            co_await Seconds(WAVE_SECONDS - 2 * STAGGER_SECONDS);
        }
    }

    void DropMiddlePiece(Vec2 offset) {
        // A filled piece that missed the catcher is followed by another, or the level would never end.
        const bool wasMissed = _isRealUnopened && (!_realPiece || _realPiece->Position().y < BELOW_EVERY_SCREEN);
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
        const auto piece = InstantiateAt(Random::Pick(templates), Vec2(Object().Position().x, _spawnY) + offset);
        piece->SetAngle(float(angle));
        const Vec2 scale = piece->LocalScale();
        piece->SetLocalScale(scale * 0.3f);
        piece->SetActive(true);
        Tween::ScaleTo(*piece, scale, APPEAR_SECONDS).With(Ease::OutBack);
        piece->Get<Rigidbody>()->AddTorque(float(Random::Range(-100, 100)));
        return piece;
    }

    std::vector<Ref<SceneObject>> shushisFake;
    std::vector<Ref<SceneObject>> shushisReal;
    bool _triggerEnable = false;
    float _spawnY = 0;
    Ref<SceneObject> _realPiece;
    bool _isRealUnopened = false;
};
REGISTER_COMPONENT(StageShushiFallDown);

}  // namespace vermel
