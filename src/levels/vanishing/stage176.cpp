/*
 * Moves a container of held strands in fixed steps until a random time is up, then frees one
 * strand and removes the others. UdonExtension sits on each strand and switches its bodies between
 * static and dynamic; Stage176 calls it for the chosen strand and asks it where to put the smoke
 * for the rest. Setting _isEnd in Release ends the motion for good.
 */
#include "common/show_at.h"
#include "engine/physics/rigidbody.h"
#include "levels/counted_shots/smoke_animation.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"

namespace vermel {

/// Holds the strand that it is on still, or lets it go.
class UdonExtension : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("isPhysicsEnabled", _isPhysicsEnabled); }
    void OnStarted() override { SetPhysicsEnabled(_isPhysicsEnabled); }

    void SetPhysicsEnabled(bool isEnabled) { SetBodyTypes(Object(), isEnabled ? BodyType::Dynamic : BodyType::Static); }

    /// The world's origin for a strand too short to have a middle tip.
    Vec2 GetMidPoint() const {
        const auto bodies = Object().GetAllInChildren<Rigidbody>();
        // Index 6 is the seventh body, so a strand needs seven or more.
        return bodies.size() > MIDDLE_TIP ? bodies[MIDDLE_TIP]->Object().Position() : Vec2();
    }

private:
    static constexpr std::size_t MIDDLE_TIP = 6;

    bool _isPhysicsEnabled = false;
};
REGISTER_COMPONENT(UdonExtension);

/// Spins a container of strands and bounces it about, until one of them drops out and the others go up in smoke.
class Stage176 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udons", _udons);
        settings.Require("content", _content);
        settings.Require("smoke", _smoke);
        settings.AddRange("minEndTime", _minEndTime, "maxEndTime", _maxEndTime);
        settings.AddRange("minX", _minX, "maxX", _maxX);
        settings.AddRange("minY", _minY, "maxY", _maxY);
        settings.Add("baseSpeed", _baseSpeed);
    }

    void OnStarted() override { _endTime = Random::Range(_minEndTime, _maxEndTime); }

    void OnPhysicsStep() override {
        if (_isEnd) return;
        const float step = Time::FixedStep();
        _content->SetAngle(_content->Angle() + SPIN * step);
        // A step that turns round at a bound ends here or on the next line, so it adds nothing to
        // the clock. _endTime therefore counts just the steps in which both moves went through.
        if (!Advance({0, 1}, _baseSpeed * step, _minY, _maxY, _isGoingUp)) return;
        if (!Advance({1, 0}, _baseSpeed / SIDEWAYS_SLOWNESS * step, _minX, _maxX, _isGoingRight)) return;
        if ((_currentTime += step) > _endTime) Release();
    }

private:
    static constexpr float SPIN = 150;  // Degrees a second.
    static constexpr float SIDEWAYS_SLOWNESS = 1.25f;
    static constexpr float PUFF_INTERVAL = 0.075f;

    /// False when the container turns round at a bound instead.
    bool Advance(Vec2 axis, float distance, float min, float max, bool& isForward) {
        const Vec2 move = axis * (isForward ? distance : -distance);
        const float next = Dot(_content->Position() + move, axis);
        // Tested before the move, so a container that starts within the bounds stays there. At y =
        // 3.97, going up by 0.06 would give 4.03, past 4: it keeps its place and goes down from
        // the next step. Only the bound ahead is tested, so one that starts outside can still come
        // back in.
        if (isForward ? next > max : next < min) {
            isForward = !isForward;
            return false;
        }
        _content->Move(move);
        return true;
    }

    void Release() {
        _isEnd = true;
        const int chosen = Random::Index(_udons);
        for (int i = 0; i < int(_udons.size()); ++i) {
            if (i == chosen)
                _udons[i]->SetPhysicsEnabled(true);
            else
                After(float(i + 1) * PUFF_INTERVAL, [this, i] { Vanish(_udons[i]); });
        }
    }

    void Vanish(Ref<UdonExtension> strand) {
        // The strand may have gone during its delay.
        if (!strand) return;
        // Has to come before the deletion, since the midpoint is read from the strand's bodies.
        ShowCopyAt(_smoke->Object(), strand->GetMidPoint(), _content);
        strand->Get<Udon>()->Delete();
    }

    std::vector<Ref<UdonExtension>> _udons;
    Ref<SceneObject> _content;
    Ref<SmokeAnimation> _smoke;
    float _minEndTime = 5;
    float _maxEndTime = 7;
    float _minX = -1.25f;
    float _maxX = 1.25f;
    float _minY = 1;
    float _maxY = 4;
    float _baseSpeed = 3;
    bool _isGoingUp = false;
    bool _isGoingRight = false;
    float _currentTime = 0;
    float _endTime = 0;
    bool _isEnd = false;
};
REGISTER_COMPONENT(Stage176);

}  // namespace vermel
