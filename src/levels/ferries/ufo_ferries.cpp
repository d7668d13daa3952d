/*
 * Drives saucers that carry a strand and may let go of it midway. The base launches copies of a
 * template and, on request, stops the newest saucer and frees the strand. One script chains
 * crossings: a tip at the trigger destroys its saucer and launches the next, until a countdown
 * picks the one that drops. The other launches a single saucer and only times the drop. Launch
 * starts each saucer from where the template stands, so the template has to be in place first.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_components.h"
#include "play/strand/udon.h"
#include "save/common_define.h"

namespace vermel {

/// Sends saucers across the level, each with a strand hanging below it.
class UfoFerry : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("ufoPrefaps", _ufoPrefaps); }

protected:
    void Launch() {
        const auto ufo = Instantiate(_ufoPrefaps, Object());
        ufo->SetActive(true);
        ufo->SetPosition(_ufoPrefaps->Position());
        _ufoRigid = ufo->Get<Rigidbody>();

        const auto strand = Instantiate("Udon/Prefabs/Udon")->Get<Udon>();
        strand->Init(false, false, STRAND_LENGTH, false, FakeColor::FakeGray);
        strand->Object().SetPose(ufo->Position(), -90);
        strand->Object().SetParent(ufo);
        strand->TopTip()->Add<FixedJoint>()->SetConnectedBody(_ufoRigid);
        _ufoRigid->SetVelocity({SPEED, 0});
    }

    void StopAndLetGo() {
        if (!_ufoRigid) return;
        _ufoRigid->SetVelocity({});
        for (const auto& claw : _ufoRigid->Object().GetAllInChildren<RotationTween>()) claw->SetEnabled(true);
        // Takes the first strand in the scene without asking whose it is, so the saucer's strand
        // should be the only one at this point.
        const auto strand = FindFirst<Udon>();
        if (!strand || !strand->TopTip()) return;
        if (const auto grip = strand->TopTip()->Get<FixedJoint>()) grip->SetEnabled(false);
    }

    Ref<SceneObject> _ufoPrefaps;
    Ref<Rigidbody> _ufoRigid;

private:
    static constexpr float STRAND_LENGTH = 1.4f;
    static constexpr float SPEED = 1.3f;
};

/// Saucers cross to this object's trigger one after another, until one drops its strand, early or late on its way.
class StageUFOAndBar : public UfoFerry {
public:
    void Describe(Settings& settings) override {
        UfoFerry::Describe(settings);
        settings.Add("iPadPos", _iPadPos);
        settings.Add("iPhonePos", _iPhonePos);
        settings.AddRange("timeMinDropUdon", _timeMinDropUdon, "timeMaxDropUdon", _timeMaxDropUdon);
    }

    void Expose(Operations& operations) override {
        operations.Add("SetIphonePos", this, &StageUFOAndBar::SetIphonePos);
        operations.Add("SetIpadPos", this, &StageUFOAndBar::SetIpadPos);
    }

    void OnStarted() override {
        _timeDropUdon = Random::Range(_timeMinDropUdon, _timeMaxDropUdon);
        _ufoPrefaps->SetActive(false);
        _ufoPrefaps->SetPosition(CommonDefine::IsIPad() ? _iPadPos : _iPhonePos);
        _shouldCreateUfo = true;
        Start(SpawnFirstTime());
    }

    void OnTriggerEnter(Collider& other) override {
        if (!_shouldCreateUfo || !other.Object().NameContains("Tip")) return;
        // No saucer follows the dropping one, so the level could not end without its strand.
        if (_isDropUdon && _ufoRigid && other.Object().IsWithin(_ufoRigid->Object())) return;
        // The tip's parent is the strand, and Launch made the saucer the strand's parent, so both
        // go together.
        if (const auto strand = other.Object().Parent()) Destroy(strand->Parent());
        SpawnUFO();
        Start(SetCanSpawnUFO());
    }

    // Stores where the template stands now as the start for one kind of device. OnStarted later
    // moves the template to the stored place that fits.
    void SetIphonePos() { _iPhonePos = _ufoPrefaps->Position(); }
    void SetIpadPos() { _iPadPos = _ufoPrefaps->Position(); }

private:
    void SpawnUFO() {
        if (_isDropUdon) return;
        Launch();
        // With a draw of 2 the count goes 1, 0, -1, so two saucers cross and the third drops its
        // strand. A draw of 0 makes the first one drop.
        if (--_timeDropUdon < 0) Start(DropUdon());
    }

    Routine SpawnFirstTime() {
        co_await Seconds(Random::Range(0.5f, 1.f));
        SpawnUFO();
    }

    Routine SetCanSpawnUFO() {
        // The trigger rests for a second, so that the other tips of the same strand do not each
        // launch a saucer.
        _shouldCreateUfo = false;
        co_await Seconds(1);
        _shouldCreateUfo = true;
    }

    Routine DropUdon() {
        _isDropUdon = true;
        float delay = Random::Range(1.3f, 2.1f);
        // About half of the draws move the drop to the late window. At a speed of 1.3 the strand
        // is let go after about 1.7 to 2.7 units of travel or after 4.6 to 6.2, never in between.
        if (Random::Range(0, 100) > 50) delay = Random::Range(3.5f, 4.75f);
        co_await Seconds(delay);
        StopAndLetGo();
    }

    Vec2 _iPadPos;
    Vec2 _iPhonePos;
    int _timeMinDropUdon = 0;
    int _timeMaxDropUdon = 0;
    int _timeDropUdon = 0;  // Crossings still to come before the dropping one.
    bool _shouldCreateUfo = false;
    bool _isDropUdon = false;
};
REGISTER_COMPONENT(StageUFOAndBar);

/// One saucer, which drops its strand after a random time.
class StageUFOAndDark : public UfoFerry {
public:
    void Describe(Settings& settings) override {
        UfoFerry::Describe(settings);
        settings.AddRange("timeDropUdonMin", _timeDropUdonMin, "timeDropUdonMax", _timeDropUdonMax);
    }

    void OnStarted() override {
        _ufoPrefaps->SetActive(false);
        SpawnUFO();
    }

private:
    void SpawnUFO() {
        // Launch comes first, so that the delay counts from the saucer's start and StopAndLetGo
        // finds the saucer in _ufoRigid.
        Launch();
        Start(DropUdon());
    }

    Routine DropUdon() {
        co_await Seconds(Random::Range(_timeDropUdonMin, _timeDropUdonMax));
        StopAndLetGo();
    }

    float _timeDropUdonMin = 0;
    float _timeDropUdonMax = 0;
};
REGISTER_COMPONENT(StageUFOAndDark);

}  // namespace vermel
