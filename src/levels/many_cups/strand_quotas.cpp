#include "common/fixed_step_wait.h"
#include "play/game_manager.h"

namespace vermel {

/// Makes its level need a number of real strands.
template <int COUNT>
class StrandQuota : public Component {
public:
    void OnStarted() override { GameManager::Instance()->SetUdonGetGoalNeed(COUNT); }
};

/// A level that needs two strands.
class Stage86 : public StrandQuota<2> {};
REGISTER_COMPONENT(Stage86);

/// A level that needs three strands.
class Stage92 : public StrandQuota<3> {};
REGISTER_COMPONENT(Stage92);

/// Two cups for two strands, until one of the cups vanishes.
class Stage240Dorv : public StrandQuota<2> {
public:
    void Describe(Settings& settings) override { settings.Require("cylinders", _cylinders); }

    void OnStarted() override {
        StrandQuota::OnStarted();
        _cylinders.at(0)->SetPosition({-CUP_X, _cylinders.at(0)->Position().y});
        _cylinders.at(1)->SetPosition({CUP_X, _cylinders.at(1)->Position().y});
        Start(BreakLater());
    }

private:
    static constexpr float CUP_X = 0.75f;

    Routine BreakLater() {
        co_await FixedStepWait::Wait(_endTime);
        Broke();
    }

    void Broke() { Random::Pick(_cylinders)->SetActive(false); }

    std::vector<Ref<SceneObject>> _cylinders;
    float _endTime = 1.75f;
};
REGISTER_COMPONENT(Stage240Dorv);

}  // namespace vermel
