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

    RisingStrands(int goalTips, float speed) : _goalTips(goalTips), _speed(speed) {}

    /// What the level does once the strands have begun to rise.
    virtual void OnRising() {}

    void SetRising(bool isRising) {
        _shouldUpdate = isRising;
        for (const auto& anchor : _listMock) anchor->SetVelocity({0, isRising ? _speed : 0});
    }

    std::vector<Ref<Udon>> _listUdon;
    bool _shouldUpdate = false;

private:
    static constexpr float HANGING_GRAVITY = 0.35f;
    static constexpr float SECONDS_BEFORE_RISE = 1.5f;
    // The strands' layers, none of which touches another, in the order in which the strands are found.
    static constexpr std::array STRAND_LAYERS{LayerNo::UDON2, LayerNo::UDON3, LayerNo::UDON4, LayerNo::UDON5,
                                              LayerNo::UDON6};

    Routine GetUdonList() {
        co_await EndOfFrame();
        for (const auto& holder : _listUdonController)
            if (const auto strand = holder->GetInChildren<Udon>()) Hang(*strand);
        co_await Seconds(SECONDS_BEFORE_RISE);
        SetRising(true);
        OnRising();
    }

    void Hang(Udon& strand) {
        const int layer = STRAND_LAYERS.at(_listUdon.size());
        for (const auto& body : strand.Object().GetAllInChildren<Rigidbody>()) {
            body->SetGravityScale(HANGING_GRAVITY);
            body->Object().SetLayer(layer);
        }
        strand.SetGoalTipNum(_goalTips);

        const auto anchor = _listMock.at(_listUdon.size());
        anchor->Object().SetPosition(strand.TopTip()->Position());
        strand.TopTip()->Add<FixedJoint>()->SetConnectedBody(anchor);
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
    void OnRising() override {
        After(float(Random::Range(6, 8)), [this] {
            SetRising(false);
            const auto strand = Random::Pick(_listUdon);
            Destroy(strand->TopTip()->Get<FixedJoint>());
            for (const auto& body : strand->Object().GetAllInChildren<Rigidbody>())
                body->SetGravityScale(FALLING_GRAVITY);
        });
    }
};
REGISTER_COMPONENT(Stage5longUdon);

/// The strands rise until a tip reaches the mouth, which is this object's trigger. Then the tail of one is bitten off.
class StageVermelEat : public RisingStrands {
public:
    StageVermelEat() : RisingStrands(TAIL_TIPS, 0.4f) {}

    void OnTriggerEnter(Collider& other) override {
        if (!_shouldUpdate || !other.Object().NameContains("Tip")) return;
        SetRising(false);
        Bite(Random::Pick(_listUdon)->Object());
    }

private:
    static constexpr int TAIL_TIPS = 14;

    static void Bite(SceneObject& strand) {
        const auto tips = strand.GetAllInChildren<Rigidbody>();
        const std::size_t cut = tips.size() - TAIL_TIPS;
        SceneObject& first = tips.at(cut)->Object();
        if (const auto picture = first.Get<SpriteRenderer>()) picture->SetSprite(SkinData::UdonHalf());
        Destroy(first.Get<HingeJoint>());
        Destroy(first.Get<SpringJoint>());
        for (const auto& piece : strand.GetAllInChildren<UdonFragment>())
            if (piece->IsDisplayType() && piece->GetNextTip() == first) piece->Object().SetActive(false);
        for (std::size_t i = cut; i < tips.size(); ++i) tips[i]->SetGravityScale(FALLING_GRAVITY);
    }
};
REGISTER_COMPONENT(StageVermelEat);

}  // namespace vermel
