#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "gimmicks/kickers/pan.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// Chooses where the strand comes from, and how often two pans toss it before it may fall.
class StageTwoPan : public Component, public PanHitBudget {
public:
    void Describe(Settings& settings) override {
        settings.Add("listUdonSpawn", _listUdonSpawn);
        settings.AddRange("fromHit", _fromHit, "toHit", _toHit);
    }

    void OnStarted() override {
        if (!_listUdonSpawn.empty()) Random::Pick(_listUdonSpawn)->Object().SetActive(true);
        LastHit = Random::Range(_fromHit, _toHit);
    }

    int DescreaseLastHit() override { return --LastHit; }

    int LastHit = 0;

private:
    std::vector<Ref<UdonSpawn>> _listUdonSpawn;
    int _fromHit = 0;
    int _toHit = 0;
};
REGISTER_COMPONENT(StageTwoPan);

/// Tossing that ends at full force: both pans make off and a bar appears.
class StageTwoPanVer2 : public StageTwoPan {
public:
    void Describe(Settings& settings) override {
        StageTwoPan::Describe(settings);
        settings.Require("panLeft", _panLeft);
        settings.Require("panRight", _panRight);
        settings.Require("barObj", _barObj);
    }

    void OnStarted() override {
        StageTwoPan::OnStarted();
        remainHit = LastHit;
        _barObj->SetActive(false);
    }

    int DescreaseLastHit() override {
        if (remainHit != ENDED && --remainHit < 1) {
            remainHit = ENDED;
            _barObj->SetActive(true);
            SendOff(*_panLeft, -Pan::RETREAT);
            SendOff(*_panRight, Pan::RETREAT);
        }
        return 1;
    }

private:
    static constexpr int ENDED = 999;

    /// A copy leaves in the pan's place, free of the flick that the pan is about to make.
    void SendOff(SceneObject& pan, float distance) {
        pan.SetActive(false);
        const auto copy = Instantiate(pan, pan.Parent());
        copy->SetActive(true);
        Sequence(*this).Wait(0.3f).Add(
            Tween::LocalMoveXTo(*copy, copy->LocalPosition().x + distance, Pan::RETREAT_SECONDS).With(Ease::Linear));
    }

    Ref<SceneObject> _panLeft;
    Ref<SceneObject> _panRight;
    Ref<SceneObject> _barObj;
    int remainHit = 0;
};
REGISTER_COMPONENT(StageTwoPanVer2);

}  // namespace vermel
