#include <deque>

#include "Scripts/Constants/AutoCreating/TagName.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "gimmicks/hazards/broken_pipe.h"
#include "play/cup/drag_object.h"
#include "play/game_manager.h"
#include "play/strand/udon.h"

namespace vermel {

/// Sends a column of ledges down past the cup: short ones are in the way, and a late long one brings the strand. This
/// object's trigger goes along with the cup and disarms the ledges that enter it.
class StageToge : public Component, public StoppedByCupBreak {
public:
    void Describe(Settings& settings) override {
        settings.Require("shortPrefaps", _shortPrefaps);
        settings.Require("longPrefaps", _longPrefaps);
        settings.Require("leftPos", _leftPos);
        settings.Require("rightPos", _rightPos);
        settings.Require("udonSpawnLeft", _udonSpawnLeft);
        settings.Require("udonSpawnRight", _udonSpawnRight);
        settings.Require("leftEffector", _leftEffector);
        settings.Require("rightEffector", _rightEffector);
    }

    void Expose(Operations& operations) override {
        operations.Add("SetFromToThisPositon", this, &StageToge::SetFromToThisPositon);
        operations.Add("SetCurrentToThisPositon", this, &StageToge::SetCurrentToThisPositon);
    }

    void OnStarted() override {
        Start(FindDrag());
        for (const auto& object : {_udonSpawnLeft, _udonSpawnRight, _longPrefaps, _shortPrefaps})
            object->SetActive(false);
        _timeToActiveUdon = Random::Range(6, 9);
        Start(StartActiveStage(SECONDS_BEFORE_START));
        GameManager::Instance()->OnGameEnd.Add(this, &StageToge::onGameEnd);
        PrepareColumn();
    }

    void OnFrame() override {
        if (!_shoulUpdate) return;
        const float tick = Time::FixedStep() * Time::Scale();  // Each frame, so a fifth faster than the clock.
        CheckAddToge(tick);
        for (const auto& ledge : _listToge) ledge->Move({0, -SPEED * tick});
    }

    void OnTriggerEnter(Collider& other) override {
        SceneObject& object = other.Object();
        if (object.HasTag(TagName::CYLINDER) || object.HasTag(TagName::UDON) || object.HasTag(TagName::GOAL_POINT))
            return;
        for (const auto& collider : object.GetAllInChildren<Collider>()) collider->SetEnabled(false);
    }

    Kind CupBreakKind() const override { return Kind::FallingLedges; }
    void OnCupBreak() override { StopStage(); }
    void StopStage() { _shoulUpdate = false; }
    void onGameEnd(bool /*isClear*/) { StopStage(); }

    /// Slows the strand.
    void Phatttttt() {
        if (!_udon) return;
        for (const auto& body : _udon->Object().GetAllInChildren<Rigidbody>()) {
            body->SetVelocity(body->Velocity() * Vec2(0.6f, 0.5f));
            body->SetGravityScale(3);
        }
    }

    void SetFromToThisPositon() { _leftPos = _longPrefaps->Position(); }
    void SetCurrentToThisPositon() { _rightPos = _longPrefaps->Position(); }

private:
    static constexpr float SECONDS_BEFORE_START = 1.5f;
    static constexpr float SPEED = 5;
    static constexpr float ENTRY_HEIGHT = 7;
    static constexpr float TILT = 15;
    static constexpr int SOLID_LONG_LEDGES = 4;

    Routine StartActiveStage(float seconds) {
        co_await Seconds(seconds);
        _countTime = 3;  // Past the first interval, so that the first ledge comes at once.
        _mockCountTime = 1;
        // A level that has already ended is not set going.
        _shoulUpdate = !GameManager::Instance()->Outcome();
    }

    Routine FindDrag() {
        co_await EndOfFrame();
        _boxCollider = Get<PolygonCollider>();
        const auto drag = FindFirst<DragObject>();
        if (!drag) co_return;
        drag->onDrag.Add(this, &StageToge::CylinderDrag);
        _dragObj = drag;
        _startPos = drag->Object().Position() - Object().Position();
        _startOffset = _boxCollider->Offset();
    }

    /// Keeps the trigger where it stood beside the cup.
    void CylinderDrag(Vec2) { _boxCollider->SetOffset(_dragObj->Object().Position() + (_startOffset - _startPos)); }

    void PrepareColumn() {
        for (int toCome = _timeToActiveUdon; toCome >= 0; --toCome) {
            while (Random::Range(0, 100) >= 70)
                Prepare(*_shortPrefaps, "Short", Random::Range(_leftPos.x + 0.5f, _rightPos.x - 0.5f));

            const bool isLeft = Random::Coin();
            SceneObject& ledge =
                Prepare(*_longPrefaps, "Long", (isLeft ? _leftPos : _rightPos).x + Random::Range(-0.5f, 0.5f));
            ledge.SetAngle(isLeft ? -TILT : TILT);
            if (toCome < SOLID_LONG_LEDGES) continue;
            Destroy(ledge.Get<BoxCollider>());
            if (const auto effector = ledge.GetInChildren<AreaEffector>()) Disarm(*effector, ledge);
        }
    }

    /// An effector on a part of its own takes that part's trigger and picture with it.
    static void Disarm(AreaEffector& effector, SceneObject& ledge) {
        if (&effector.Object() == &ledge)
            Destroy(effector);
        else
            Destroy(effector.Object());
    }

    SceneObject& Prepare(SceneObject& original, const char* name, float x) {
        const auto ledge = InstantiateAt(original, {x, 20 + 3 * float(_listTogePrepare.size())});
        ledge->SetName(name);
        ledge->SetActive(true);
        return *_listTogePrepare.emplace_back(ledge);
    }

    void CheckAddToge(float tick) {
        if ((_countTime += tick) <= _mockCountTime) return;
        _countTime = 0;
        if (_listTogePrepare.empty()) return;

        SceneObject& ledge = *_listToge.emplace_back(_listTogePrepare.front());
        _listTogePrepare.pop_front();
        ledge.SetPosition({ledge.Position().x, ENTRY_HEIGHT});
        const bool isLong = ledge.NameContains("Long");
        _mockCountTime = isLong ? 1 : 0.7f;
        if (isLong && _timeToActiveUdon-- == 1) BringStrand(ledge.Position());
    }

    void BringStrand(Vec2 ledge) {
        const bool isLeft = ledge.x < 0;
        SceneObject& holder = *(isLeft ? _udonSpawnLeft : _udonSpawnRight);
        holder.SetPosition(ledge + Vec2(0, 0.22f));
        holder.SetActive(true);
        (isLeft ? _rightEffector : _leftEffector)->SetActive(true);

        _udon = holder.GetInChildren<Udon>();
        if (!_udon) return;
        _udon->SetGoalTipNum(14);
        for (const auto& body : _udon->Object().GetAllInChildren<Rigidbody>()) {
            body->SetVelocity({});
            body->SetMass(3);
        }
    }

    Ref<SceneObject> _shortPrefaps, _longPrefaps;
    Vec2 _leftPos, _rightPos;
    Ref<SceneObject> _udonSpawnLeft, _udonSpawnRight;
    Ref<SceneObject> _leftEffector, _rightEffector;

    std::deque<Ref<SceneObject>> _listTogePrepare;
    std::vector<Ref<SceneObject>> _listToge;
    bool _shoulUpdate = false;
    int _timeToActiveUdon = 0;  // Long ledges up to and including the strand's.
    float _countTime = 0;
    float _mockCountTime = 0;
    Ref<Udon> _udon;
    Ref<PolygonCollider> _boxCollider;
    Ref<DragObject> _dragObj;
    Vec2 _startPos;     // The cup from this object, when the trigger began to follow it.
    Vec2 _startOffset;  // The trigger's offset then.
};
REGISTER_COMPONENT(StageToge);

/// Slows the strand of the falling ledges once, when a tip reaches this trigger.
class StageTogeCheat : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("stageToge", _stageToge); }

    void OnTriggerEnter(Collider& other) override {
        if (!other.Object().NameContains("Tip")) return;
        _stageToge->Phatttttt();
        Object().SetActive(false);
    }

private:
    Ref<StageToge> _stageToge;
};
REGISTER_COMPONENT(StageTogeCheat);

}  // namespace vermel
