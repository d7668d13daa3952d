/*
 * Moves a strand through three trigger zones, of which one is active at a time: entering a zone
 * turns it off and, except for the last, turns on the next. OnTriggerEnter only switches the
 * state, while OnPhysicsStep does the recording and the playback. Both handle one frame of poses a
 * physics step, so the strand goes back at the pace at which it came.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "levels/playback/blinking_sign.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"

namespace vermel {

/// Records the strand from one zone to a second, plays that backwards as far as a third, and there lets it fall again
/// with one more piece in the level. The zones are triggers of this object's body, and the active one tells the step.
class StageRewind : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("rewindMark", _rewindMark);
        settings.Require("triggerRecord", _triggerRecord);
        settings.Require("triggerRewind", _triggerRewind);
        settings.Require("triggerNormal", _triggerNormal);
        settings.Require("activeObj", _activeObj);
        settings.Add("udon", _udon);
    }

    void OnStarted() override {
        for (const auto& object : {_rewindMark, _triggerRewind, _triggerNormal, _activeObj}) object->SetActive(false);
        _triggerRecord->SetActive(true);
        _shouldTrigger = true;
    }

    void OnTriggerEnter(Collider& other) override {
        // The name is tested first, so that other bodies do not use up the flag. The exchange then
        // lets one tip through and shuts out those behind it, which could otherwise set off the
        // next zone as soon as it is turned on. ReactiveCheck opens the way again after half a
        // second.
        if (!other.Object().NameContains("Tip") || !std::exchange(_shouldTrigger, false)) return;
        if (_triggerRecord->IsActiveSelf())
            Record();
        else if (_triggerRewind->IsActiveSelf())
            Rewind();
        else if (_triggerNormal->IsActiveSelf())
            PlayOn();
        Start(ReactiveCheck());
    }

    void OnPhysicsStep() override {
        // Until a strand is found, each step only looks for one, and nothing is recorded or played
        // back.
        if (!_udon)
            _udon = FindFirst<Udon>();
        else if (_shouldRecord)
            RecordFrame();
        else if (_shouldRewind && !_listRecord.empty())
            TakeBackFrame();
    }

    void OnDestroyed() override {
        if (_rewindMark) Tween::KillAll(*_rewindMark);
    }

private:
    struct Pose {
        Vec2 position;
        float angle = 0;
    };

    Routine ReactiveCheck() {
        co_await Seconds(0.5f);
        _shouldTrigger = true;
    }

    void Record() {
        _triggerRecord->SetActive(false);
        _triggerRewind->SetActive(true);
        // Every frame follows the order of this list, so it must stay unchanged for as long as
        // frames are held.
        if (_udon) _listSpriteRenderer = _udon->Object().GetAllInChildren<SpriteRenderer>();
        _shouldRecord = true;
    }

    void Rewind() {
        _triggerRewind->SetActive(false);
        _triggerNormal->SetActive(true);
        _shouldRecord = false;
        _shouldRewind = true;
        _rewindMark->SetActive(true);
        StartBlinking(*_rewindMark, 0.2f);
        if (!_udon) return;
        // The bodies are stopped and taken out of the simulation, so that neither old speed nor
        // gravity works against the poses that TakeBackFrame sets.
        for (const auto& body : _udon->Object().GetAllInChildren<Rigidbody>()) {
            body->SetVelocity({});
            body->SetAngularVelocity(0);
            body->SetType(BodyType::Kinematic);
        }
    }

    void PlayOn() {
        _triggerNormal->SetActive(false);
        _shouldRewind = false;
        if (_udon) SetBodyTypes(_udon->Object(), BodyType::Dynamic);
        StopBlinking(*_rewindMark);
        _activeObj->SetActive(true);
    }

    void RecordFrame() {
        auto& frame = _listRecord.emplace_back();
        // A sprite that is gone gets an empty pose, which keeps the places in the frame in line
        // with those in the sprite list.
        for (const auto& sprite : _listSpriteRenderer)
            frame.push_back(sprite ? Pose{sprite->Object().Position(), sprite->Object().Angle()} : Pose{});
    }

    // Works from the newest frame to the oldest: after 100 recorded steps, the 100th pose is set
    // first and the first one 100 steps later. Once the list is empty, the strand keeps its last
    // pose until PlayOn frees it.
    void TakeBackFrame() {
        const auto& frame = _listRecord.back();
        for (std::size_t i = 0; i < frame.size(); ++i)
            if (const auto sprite = _listSpriteRenderer[i]) sprite->Object().SetPose(frame[i].position, frame[i].angle);
        _listRecord.pop_back();
    }

    Ref<SceneObject> _rewindMark;
    Ref<SceneObject> _triggerRecord, _triggerRewind, _triggerNormal;
    Ref<SceneObject> _activeObj;
    Ref<Udon> _udon;

    bool _shouldTrigger = false;
    bool _shouldRecord = false;
    bool _shouldRewind = false;
    std::vector<std::vector<Pose>> _listRecord;  // A frame a step, with a pose for each sprite.
    std::vector<Ref<SpriteRenderer>> _listSpriteRenderer;
};
REGISTER_COMPONENT(StageRewind);

}  // namespace vermel
