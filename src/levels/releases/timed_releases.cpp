/*
 * Holds small level scripts that share no state with one another. Most wait for a time after their
 * start and then change the level once, by making bodies dynamic, cutting a joint or showing an
 * object. The waiting is done by a coroutine, a delayed call or a sequence, so none of them needs
 * a frame update.
 */
#include "engine/physics/joint.h"
#include "engine/tween/tween.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"

namespace vermel {

/// Strands that spell a word, until one of them falls.
class StageVermelText : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("listUdons", _listUdons);
        settings.AddRange("minTime", _minTime, "maxTime", _maxTime);
    }

    void OnStarted() override {
        // Each strand's goal is its own number of bodies, so a letter made of nine bodies has a
        // goal of nine.
        for (const auto& strand : _listUdons)
            strand->SetGoalTipNum(int(strand->Object().GetAllInChildren<Rigidbody>().size()));
        Start(ActiveUdon());
    }

private:
    Routine ActiveUdon() {
        co_await Seconds(Random::Range(_minTime, _maxTime));
        // The list is an optional setting and may be empty, in which case there is nothing to pick
        // from and nothing falls.
        if (!_listUdons.empty()) SetBodyTypes(Random::Pick(_listUdons)->Object(), BodyType::Dynamic);
    }

    std::vector<Ref<Udon>> _listUdons;
    float _minTime = 0;
    float _maxTime = 0;
};
REGISTER_COMPONENT(StageVermelText);

/// Takes the strand off the swinging piece that carries it, after ten to twelve seconds.
class StagePendulum : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("udon", _udon); }

    void OnStarted() override {
        // The bodies are collected at the start and kept in the callback. When the time comes, the
        // strand leaves its parent first, so that the swinging piece no longer carries it along
        // once its bodies are dynamic.
        After(Random::Range(10.f, 12.f), [this, bodies = _udon->GetAllInChildren<Rigidbody>()] {
            _udon->SetParent({});
            for (const auto& body : bodies) body->SetType(BodyType::Dynamic);
        });
    }

private:
    Ref<SceneObject> _udon;
};
REGISTER_COMPONENT(StagePendulum);

/// Lets the strand and some other bodies fall together.
class Stage3RedTriangle : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udon", _udon);
        settings.Add("listGameObj", _listGameObj);
    }

    void OnStarted() override {
        _udon->SetGoalTipNum(GOAL_TIPS);
        // One callback frees the strand and the other bodies, so they start to fall at the same
        // moment. Without any bodies listed, the strand falls alone.
        After(Random::Range(2.f, 3.5f), [this] {
            SetBodyTypes(_udon->Object(), BodyType::Dynamic);
            for (const auto& body : _listGameObj) body->SetType(BodyType::Dynamic);
        });
    }

private:
    static constexpr int GOAL_TIPS = 14;

    Ref<Udon> _udon;
    std::vector<Ref<Rigidbody>> _listGameObj;
};
REGISTER_COMPONENT(Stage3RedTriangle);

/// Holds the level's strand by its top, drops it on to two bars, and later swings those open.
class StageBigUdonAndBarRotate : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("barLeft", _barLeft);
        settings.Require("barRight", _barRight);
    }

    void OnStarted() override { Start(StartGame()); }

private:
    static constexpr float SECONDS_BETWEEN_LOOKS = 0.1f;
    static constexpr float OPENING_SECONDS = 1.5f;

    Routine StartGame() {
        co_await EndOfFrame();
        auto strand = FindFirst<Udon>();
        // The strand may appear later than this object, so the search goes on without a limit, and
        // the bars stay shut until it succeeds. A strand found inside the loop is hung one
        // interval of 0.1 seconds later, since the wait comes before the next test.
        while (!strand) {
            strand = FindFirst<Udon>();
            co_await Seconds(SECONDS_BETWEEN_LOOKS);
        }
        const auto joint = Hang(*strand->TopTip());

        // The strand hangs for 1 to 3 seconds and then has 2 to 5 more to land on the bars, which
        // therefore open 3 to 8 seconds after it was hung.
        co_await Seconds(Random::Range(1.f, 3.f));
        Destroy(joint);

        co_await Seconds(Random::Range(2.f, 5.f));
        Tween::RotateTo(*_barLeft, -90, OPENING_SECONDS).With(Ease::OutSine);
        Tween::RotateTo(*_barRight, 90, OPENING_SECONDS).With(Ease::OutSine);
    }

    // Ties the tip to a new kinematic body that gravity does not move. The anchor is put at the
    // tip's position before the joint is made, so the strand is held where it is. StartGame
    // destroys only the joint that is returned here, and the anchor stays.
    Ref<DistanceJoint> Hang(SceneObject& tip) {
        const auto anchor = SceneObject::Create("StaticMock", Object());
        anchor->SetPosition(tip.Position());
        const auto body = anchor->Add<Rigidbody>();
        body->SetType(BodyType::Kinematic);
        const auto joint = tip.Add<DistanceJoint>();
        joint->SetConnectedBody(body);
        return joint;
    }

    Ref<SceneObject> _barLeft;
    Ref<SceneObject> _barRight;
};
REGISTER_COMPONENT(StageBigUdonAndBarRotate);

/// Brings out a hidden strand somewhere near the middle.
class Stage218 : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("udonHard", UdonHard); }

    void OnStarted() override {
        Sequence(*this).Wait(2.5f).Call([this] {
            // Only x is drawn, and the height set in the level is kept. The object is moved before
            // it is activated, so it does not show at its old place.
            UdonHard->SetPosition({Random::Range(-1.5f, 1.5f), UdonHard->Position().y});
            UdonHard->SetZ(0);
            UdonHard->SetActive(true);
        });
    }

private:
    Ref<SceneObject> UdonHard;
};
REGISTER_COMPONENT(Stage218);

/// Marks the level of the three big strands, which plays by its pieces alone.
class Stage3BigUdon : public Component {
public:
    void OnStarted() override { Start(FindUdon()); }

private:
    static Routine FindUdon() { co_await EndOfFrame(); }
};
REGISTER_COMPONENT(Stage3BigUdon);

}  // namespace vermel
