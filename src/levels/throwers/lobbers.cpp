/*
 * Hazards are thrown one at a time at random strengths, and a single strand ends the series. The
 * base class picks the shoot point, aims and pushes, while the routines of the two stages decide
 * the number and the timing. The list of shoot points must be filled before the first throw: one
 * stage takes it from its settings, the other from the children of an object. A broken cup ends
 * the first stage early, but the second does not listen for that.
 */
#include "common/show_at.h"
#include "engine/physics/rigidbody.h"
#include "gimmicks/hazards/broken_pipe.h"
#include "play/cup/drag_object.h"
#include "play/strand/udon.h"

namespace vermel {

/// Lobs hazards, and in the end the real strand, from above random shoot points towards the top of the screen.
class Lobber : public Component {
protected:
    void LobHazard(Ref<SceneObject> pattern, Ref<SceneObject> parent = {}) {
        const Vec2 point = Random::Pick(_shootsList)->Position();
        const Vec2 from = point + Vec2(0, Random::Range(2.5f, 3.9f));
        const Vec2 aim(0, Random::Range(5, 8));
        const auto body = ShowCopyAt(pattern, from, parent)->Get<Rigidbody>();
        // Only the direction depends on the distance to the aim, not the strength. From (4, 3)
        // towards (0, 6) the difference is (-4, 3) and its unit vector (-0.8, 0.6), so a strength
        // of 1250 pushes with (-1000, 750).
        body->AddForce(Normalized(aim - from) * float(Random::Range(1200, 1500)));
        const float torque = float(Random::Range(150, 350));
        body->AddTorque(Random::Range(0, 100) <= 50 ? -torque : torque);
    }

    // The limit itself is not drawn: 6500 gives forces from 6000 to 6499. It must not lie below
    // LEAST_STRAND_FORCE.
    void LobStrand(int forceLimit) {
        const Vec2 from = Random::Pick(_shootsList)->Position() + STRAND_START;
        const auto strand = Instantiate("Udon/Prefabs/Udon");
        // The strand becomes a sibling of this object, so it does not move or vanish with it.
        strand->SetParent(Object().Parent());
        strand->SetPosition(from);
        const auto udon = strand->Get<Udon>();
        udon->Init(false, false, STRAND_LENGTH, false, FakeColor::FakeGray);
        const float force = float(Random::Range(LEAST_STRAND_FORCE, forceLimit));
        // Only the top tip is pushed, and it pulls the rest of the strand along.
        udon->TopTip()->Get<Rigidbody>()->AddForce(Normalized(STRAND_AIM - from) * force);
    }

    std::vector<Ref<SceneObject>> _shootsList;

private:
    static constexpr Vec2 STRAND_START{0, 3.5f};
    static constexpr Vec2 STRAND_AIM{0, 8};
    static constexpr float STRAND_LENGTH = 1.4f;
    static constexpr int LEAST_STRAND_FORCE = 6000;
};

/// Axes at uneven intervals, one fewer than the number it draws, and then the strand. It gives up when the cup breaks.
class StageAxe : public Lobber, public StoppedByCupBreak {
public:
    void Describe(Settings& settings) override {
        settings.Require("axePrefaps", _axePrefaps);
        settings.AddRange("minKnife", _minKnife, "maxKnife", _maxKnife);
        settings.Require("shootsList", _shootsList);
    }

    void OnStarted() override {
        _currentAxeNumber = Random::Range(_minKnife, _maxKnife);
        _shouldSpawn = true;
        Start(SpawnAxe());
    }

    void StopSpawn() { _shouldSpawn = false; }
    Kind CupBreakKind() const override { return Kind::AxeThrower; }
    void OnCupBreak() override { StopSpawn(); }

private:
    static constexpr int STRAND_FORCE_LIMIT = 7200;

    Routine SpawnAxe() {
        while (true) {
            co_await Seconds(Random::Range(1.f, 2.f));
            // Checked after the wait, so a cup that breaks meanwhile cancels the next throw.
            // Returning here skips the strand too, whereas the break below leads to it.
            if (!_shouldSpawn) co_return;
            // A draw of 4 counts 3, 2, 1 and throws three axes, and at 0 the strand follows. A
            // draw of 1 or less brings the strand straight after the first wait.
            if (--_currentAxeNumber <= 0) break;
            LobHazard(_axePrefaps);
        }
        LobStrand(STRAND_FORCE_LIMIT);
    }

    Ref<SceneObject> _axePrefaps;
    int _minKnife = 0;
    int _maxKnife = 0;
    int _currentAxeNumber = 0;
    bool _shouldSpawn = false;
};
REGISTER_COMPONENT(StageAxe);

/// A steady hail of enemies and then the strand, against a shield that turns as the cup is dragged.
class StageRiseUp : public Lobber {
public:
    void Describe(Settings& settings) override {
        settings.Require("protectBar", _protectBar);
        settings.Require("shootsListParent", _shootsListParent);
        settings.Require("targetShootParrent", _targetShootParrent);
    }

    void OnStarted() override {
        _shootsList = _shootsListParent->Children();
        _listTarget = _targetShootParrent->Children();
        // The targets serve as templates, so they are hidden and only their copies are seen.
        for (const auto& pattern : _listTarget) pattern->SetActive(false);
        Start(ShootEnemy());
    }

    // Only sideways movement counts: half a unit to the right adds 15 degrees.
    void OnDrag(Vec2 delta) { _protectBar->SetAngle(_protectBar->Angle() + delta.x * DEGREES_A_UNIT); }

private:
    static constexpr float DEGREES_A_UNIT = 30;
    static constexpr int STRAND_FORCE_LIMIT = 6500;

    Routine ShootEnemy() {
        co_await EndOfFrame();
        // Looked up once, after the first frame has ended, so that an object made during that
        // frame can be found. Without one the shield stays still, but the hail goes on.
        if (const auto drag = FindFirst<DragObject>()) drag->onDrag.Add(this, &StageRiseUp::OnDrag);
        co_await Seconds(1);
        // Throws 10 to 14 enemies. With the pauses before and after, the strand comes about 7.5 to
        // 9.5 seconds after the start.
        for (int left = Random::Range(10, 15); left > 0; --left) {
            co_await Seconds(0.5f);
            LobHazard(Random::Pick(_listTarget), Object());
        }
        co_await Seconds(1.5f);
        LobStrand(STRAND_FORCE_LIMIT);
    }

    Ref<SceneObject> _protectBar;
    Ref<SceneObject> _shootsListParent;
    Ref<SceneObject> _targetShootParrent;
    std::vector<Ref<SceneObject>> _listTarget;
};
REGISTER_COMPONENT(StageRiseUp);

}  // namespace vermel
