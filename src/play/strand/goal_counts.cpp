/*
 * Feeds two numbers into the goal logic: the strands a level needs and the tips a placed strand
 * still has to bring in. The tip count is tried at creation, and again after the solidify time if
 * the object had no Udon yet.
 */
#include <cctype>

#include "common/fixed_step_wait.h"
#include "play/game_manager.h"
#include "play/strand/solidify_udon.h"
#include "play/strand/udon.h"
#include "play/strand/udon_fragment.h"

namespace vermel {

/// Sets how many real strands the level needs.
class SetUdonGoalNeed : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("udonNeed", _udonNeed); }
    // Requires that the GameManager instance already exists.
    void OnCreated() override { GameManager::Instance()->SetUdonGetGoalNeed(_udonNeed); }

private:
    int _udonNeed = 1;
};
REGISTER_COMPONENT(SetUdonGoalNeed);

/// Tells a placed strand how many tips it has, also one that only comes alive later.
class AutoSetGoalTipNum : public Component {
public:
    void OnCreated() override { CountTip(); }

    void OnStarted() override {
        // Without an Udon at creation, a SolidifyUdon is what will add one later, so a second
        // count is worth waiting for.
        if (!_isSet && Get<SolidifyUdon>()) Start(CountOnceAlive());
    }

    void CountTip() {
        const auto strand = Get<Udon>();
        if (!strand) return;
        // Replaces the strand's count instead of adding to it.
        strand->SetGoalTipNum(int(std::ranges::count_if(Object().GetAllInChildren<UdonFragment>(), IsTip)));
        _isSet = true;
    }

private:
    static bool IsTip(const Ref<UdonFragment>& piece) {
        std::string name = piece->Object().Name();
        // Lower-casing lets "Tip" match as well. The cast is needed because `tolower` is undefined
        // for negative values other than EOF.
        for (char& letter : name) letter = char(std::tolower(static_cast<unsigned char>(letter)));
        return name.find("tip") != std::string::npos;
    }

    Routine CountOnceAlive() {
        co_await PhysicsStep();
        co_await PhysicsStep();
        // SolidifyTime is what remains after the two steps, not the time first drawn. The extra
        // 0.2 s leaves room for Release to add the Udon that CountTip looks for.
        co_await FixedStepWait::Wait(Get<SolidifyUdon>()->SolidifyTime() + 0.2f);
        CountTip();
    }

    bool _isSet = false;
};
REGISTER_COMPONENT(AutoSetGoalTipNum);

}  // namespace vermel
