#include <algorithm>
#include <array>

#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "app/skin_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "play/strand/udon.h"
#include "play/strand/udon_fragment.h"

namespace vermel {

/// Long strands that hang from anchors, each on a layer of its own, and rise together.
class RisingStrands : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("listUdonController", _listUdonController);
        settings.Require("listMock", _listMock);
    }

    void OnStarted() override { Start(GetUdonList()); }

protected:
    static constexpr float FALLING_GRAVITY = 3;
    static constexpr std::size_t TAIL_TIPS = 14;

    RisingStrands(int goalTips, float speed) : _goalTips(goalTips), _speed(speed) {}

    /// What the level does once the strands have begun to rise.
    virtual Routine OnRising() { co_return; }

    void SetRising(bool isRising) {
        _shouldUpdate = isRising;
        for (const auto& anchor : _listMock) anchor->SetVelocity({0, isRising ? _speed : 0});
    }

    std::vector<Ref<Udon>> _listUdon;
    std::vector<Ref<Rigidbody>> _listTips;  // The tail that the mouth bites off.
    Ref<Rigidbody> _tipWillDestroy;         // The first body of that tail, where the bite cuts.
    bool _shouldUpdate = false;

private:
    static constexpr float HANGING_GRAVITY = 0.35f;
    static constexpr float SECONDS_BEFORE_RISE = 1.5f;
    // The strands' layers, none of which touches another, in the order in which the strands are found.
    static constexpr std::array STRAND_LAYERS{LayerNo::UDON2, LayerNo::UDON3, LayerNo::UDON4, LayerNo::UDON5,
                                              LayerNo::UDON6};

    Routine GetUdonList() {
        co_await EndOfFrame();
        const int bite = Random::Range(0, int(_listUdonController.size()));
        for (const auto& holder : _listUdonController)
            if (const auto strand = holder->GetInChildren<Udon>()) Hang(*strand, _listUdon.size() == std::size_t(bite));
        for (std::size_t k = 0; k < _listUdon.size(); ++k) {
            const auto top = _listUdon[k]->TopTip();
            const auto anchor = _listMock.at(k);
            anchor->Object().SetPosition(top->Position());
            top->Add<FixedJoint>()->SetConnectedBody(anchor);
        }
        co_await Seconds(SECONDS_BEFORE_RISE);
        SetRising(true);
        co_await OnRising();
    }

    void Hang(Udon& strand, bool isBitten) {
        const int layer = STRAND_LAYERS.at(_listUdon.size());
        const auto bodies = strand.Object().GetAllInChildren<Rigidbody>();
        const std::size_t tail = bodies.size() - std::min<std::size_t>(bodies.size(), TAIL_TIPS);
        for (std::size_t j = 0; j < bodies.size(); ++j) {
            bodies[j]->SetGravityScale(HANGING_GRAVITY);
            if (isBitten && j >= tail) _listTips.emplace_back(bodies[j]);
            if (isBitten && j == tail) _tipWillDestroy = bodies[j];
            bodies[j]->Object().SetLayer(layer);
        }
        strand.SetGoalTipNum(_goalTips);
        _listUdon.emplace_back(strand);
    }

    int _goalTips;
    float _speed;
    std::vector<Ref<SceneObject>> _listUdonController;
    std::vector<Ref<Rigidbody>> _listMock;
};

/// After six or seven seconds of rising, one of the strands falls. Each has 50 tips.
class Stage5longUdon : public RisingStrands {
public:
    Stage5longUdon() : RisingStrands(50, 0.5f) {}

private:
    Routine OnRising() override {
        co_await Seconds(float(Random::Range(6, 8)));
        SetRising(false);
        const auto strand = Random::Pick(_listUdon);
        Destroy(strand->TopTip()->Get<FixedJoint>());
        for (const auto& body : strand->Object().GetAllInChildren<Rigidbody>()) body->SetGravityScale(FALLING_GRAVITY);
    }
};
REGISTER_COMPONENT(Stage5longUdon);

/// The strands rise until a tip reaches the mouth, which is this object's trigger. Then the tail of one is bitten off.
class StageVermelEat : public RisingStrands {
public:
    StageVermelEat() : RisingStrands(int(TAIL_TIPS), 0.4f) {}

    void OnTriggerEnter(Collider& other) override {
        if (!_shouldUpdate || !other.Object().NameContains("Tip")) return;
        SetRising(false);
        if (_tipWillDestroy) Bite(*_tipWillDestroy);
    }

private:
    /// Cuts the tail drawn at set-up from the body before it, and lets it fall.
    void Bite(Rigidbody& cut) {
        SceneObject& first = cut.Object();
        if (const auto picture = first.Get<SpriteRenderer>()) picture->SetSprite(SkinData::UdonHalf());
        Destroy(first.Get<HingeJoint>());
        Destroy(first.Get<SpringJoint>());
        if (const auto strand = first.GetInParents<Udon>())
            for (const auto& piece : strand->Object().GetAllInChildren<UdonFragment>())
                if (piece->IsDisplayType() && piece->GetNextTip() == first) piece->Object().SetActive(false);
        for (const auto& tip : _listTips) tip->SetGravityScale(FALLING_GRAVITY);
    }
};
REGISTER_COMPONENT(StageVermelEat);

}  // namespace vermel
