#include "engine/physics/collider.h"
#include "gimmicks/fish/hunting_fish.h"
#include "play/spawners/udon_shooter.h"
#include "play/strand/udon.h"
#include "play/strand/udon_fragment.h"

namespace vermel {
namespace {

constexpr Color EATEN{0, 0, 0, 0};

Ref<SceneObject> FirstVisiblePiece(const Udon& strand) {
    for (const auto& piece : strand.Object().GetAllInChildren<UdonFragment>())
        if (piece->Get<SpriteRenderer>()->GetColor().a > 0) return piece->Object();
    return {};
}

}  // namespace

/// Eats the first strand that comes near bite by bite, turns aside, and spits out a new one.
class AngryFish : public HuntingFish {
public:
    AngryFish() : HuntingFish(WAIT_TIME_MIN, 0.5f) {}

    void Describe(Settings& settings) override { settings.Require("udonShooter", _udonShooter); }

    void OnStarted() override {
        if (Random::Coin()) Object().SetPose(Object().Position() * Vec2(-1, 1), Object().Angle() + 180);
        _isImpacted = false;
    }

    void OnFrame() override {
        if (_isShouldShoot && (_delayShoot += Time::Delta()) > _shootDelayValue) {
            _udonShooter->Object().SetPosition(Object().Position());
            _udonShooter->Shot();
            _isShouldShoot = false;
        }
        if (!_isFirstTouched)
            Hunt(Time::Delta());
        else if (!_udon)  // Sated, it turns aside once its meal has gone.
            TurnTowards(_lookAtPos, SATED_TURN_RATE * Time::Delta(), _isLeft ? RIGHT_AXIS : LEFT_AXIS);
    }

    void OnTriggerEnter(Collider& other) override {
        const auto strand = GetUdon(other.Object());
        if (_isFirstTouched || !strand || _isImpacted) return;
        _state = State::Look;
        _isImpacted = true;
        if (const auto piece = FirstVisiblePiece(*strand)) _udon = piece;
        if (_fragCount > 0) return;
        // Only tips are bitten, so the pictures between them go at once.
        for (const auto& piece : strand->Object().GetAllInChildren<UdonFragment>()) {
            if (!piece->IsDisplayType()) continue;
            piece->Get<SpriteRenderer>()->SetColor(EATEN);
            ++_fragCount;
        }
    }

    // One bite a touch: a fish still nosing the strand when its wait ends must back off and come in again.
    void OnContactEnter(const Contact& contact) override { Bite(contact); }

private:
    static constexpr float WAIT_TIME_MAX = 0.25f;
    static constexpr float WAIT_TIME_MIN = 0.05f;
    static constexpr float BITE_FORCE = 10;
    static constexpr Vec2 BITE_LIFT{0, 4};
    static constexpr float REBOUND = 0.5f;
    static constexpr float SATED_TURN_RATE = 2;

    void Bite(const Contact& contact) {
        const auto strand = GetUdon(contact.other.Object());
        if (_isFirstTouched || _waitLimit > 0 || !strand) return;
        if (const auto piece = FirstVisiblePiece(*strand)) _udon = piece;
        if (!_udon) return;

        if (const auto tip = _udon->Get<Rigidbody>()) {
            tip->AddForce((_velocity + BITE_LIFT) * BITE_FORCE);
            tip->Get<SpriteRenderer>()->SetColor(EATEN);
            if (++_fragCount == std::ssize(strand->Object().GetAllInChildren<UdonFragment>())) FinishMeal(*strand);
        }
        BackOff(REBOUND, Random::Range(WAIT_TIME_MIN, WAIT_TIME_MAX));
    }

    void FinishMeal(Udon& strand) {
        strand.Delete();
        _isFirstTouched = true;
        _isLeft = Random::Coin();
        _isShouldShoot = true;
        _shootDelayValue = Random::Range(2.f, 4.f);
        _lookAtPos = Object().Position() + Vec2(_isLeft ? 2 : -2, 1);
        Destroy(Get<Rigidbody>());
        for (const auto& collider : Object().GetAllInChildren<Collider>()) collider->SetEnabled(false);
    }

    int _fragCount = 0;            // Pieces of its strand eaten, or hidden at the first sight of it.
    bool _isFirstTouched = false;  // It has eaten its strand whole.
    bool _isLeft = false;  // Sated, it turns its right side to a point up on its right, else its left to one up left.
    bool _isShouldShoot = false;  // The shot after the meal is still to come.
    float _delayShoot = 0;        // Seconds since the meal.
    float _shootDelayValue = 0;   // Seconds from the meal to the shot.
    Vec2 _lookAtPos;
    bool _isImpacted = false;  // A strand has come into sight; only the first counts.
    Ref<UdonShooter> _udonShooter;
};
REGISTER_COMPONENT(AngryFish);

}  // namespace vermel
