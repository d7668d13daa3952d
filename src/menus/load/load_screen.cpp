/*
 * Draws random weights for waits and moves when the object is created, then plays them in turn
 * with a routine that shares out a total of 4 to 5 seconds. A title label shows meanwhile, and the
 * end button takes no tap until the last phase is over; its click then fades to the level. The
 * backdrop is separate and depends only on which scene is current.
 */
#include <numeric>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"
#include "common/button_assistant.h"
#include "engine/ui/progress_bar.h"

namespace vermel {

/// Starts the level, once the bar is full.
class LoadEndButtonAssistant : public ButtonAssistant {
public:
    void OnClick() override {
        ButtonAssistant::OnClick();
        SceneNavigator::Instance()->MoveSceneFade(SceneName::GAME);
    }

    void ChangeInteractable(bool isInteractable) { Get<Button>()->SetInteractable(isInteractable); }
};
REGISTER_COMPONENT(LoadEndButtonAssistant);

/// Fills the `ProgressBar` beside it in three spurts, each after a wait. It follows the clock, not any loading.
class LoadProgressBar : public Component {
public:
    static constexpr float LOAD_TIME_MIN = 4;
    static constexpr float LOAD_TIME_MAX = 5;

    void Describe(Settings& settings) override {
        settings.Require("loadTitleLabel", _loadTitleLabel);
        settings.Require("loadEndButton", _loadEndButton);
    }

    void OnCreated() override {
        _loadTime = Random::Range(LOAD_TIME_MIN, LOAD_TIME_MAX);
        // The shares are weights and need not add up to 100, since `StartNextAction` divides them
        // by their totals.
        for (const float share : {Share(5, 20), Share(20, 40), Share(5, 20)}) AddLoadTimePer(share);
        for (const float share : {Share(5, 20) + 0.2f, Share(5, 20), Share(20, 40)}) AddWaitTimePer(share);
        for (const float share : {Share(40, 60), Share(40, 60), Share(20, 30)}) AddProgresPer(share);
        // Comes last, because `Fill` reads the three lists.
        Start(Fill());
    }

    void AddLoadTimePer(float share) { _loadTimePerList.push_back(share); }
    void AddWaitTimePer(float share) { _waitTimePerList.push_back(share); }
    void AddProgresPer(float share) { _progressPerList.push_back(share); }

private:
    static float Share(int min, int end) { return float(Random::Range(min, end)); }
    static float Total(const std::vector<float>& shares) { return std::reduce(shares.begin(), shares.end()); }

    Routine Fill() {
        Get<ProgressBar>()->SetValue(0);
        ShowDone(false);
        // The lists are read in step, so each share of progress needs a wait and a load time at
        // the same index.
        for (std::size_t spurt = 0; spurt < _progressPerList.size(); ++spurt) {
            // A wait is a phase with no share of the bar: time passes and the value stays where it
            // was.
            co_await StartNextAction(_waitTimePerList[spurt], 0);
            co_await StartNextAction(_loadTimePerList[spurt], _progressPerList[spurt]);
        }
        ShowDone(true);
    }

    /// One phase, by its shares of the time and of the bar.
    Routine StartNextAction(float timeShare, float progressShare) {
        const auto bar = Get<ProgressBar>();
        // Waits and moves share the same total. If all their weights add up to 90 and `_loadTime`
        // is 4.5, a weight of 20 lasts 4.5 * 20 / 90 = 1 second.
        const float seconds = _loadTime * timeShare / (Total(_loadTimePerList) + Total(_waitTimePerList));
        const float from = bar->Value();
        for (float spent = 0; spent < seconds;) {
            co_await NextFrame();
            // Capped, so that a long frame cannot push the bar past the end of its phase. The last
            // step lands on the full share, and the three phases together fill the bar to 1.
            spent = std::min(seconds, spent + Time::Delta());
            // Counted from the start of the phase, not added up frame by frame. With weights of
            // 50, 50 and 25, the first phase covers 50 / 125 = 0.4 of the bar, and is at 0.2
            // halfway through.
            bar->SetValue(from + progressShare / Total(_progressPerList) * spent / seconds);
        }
    }

    // Keeps the two opposite: the label is visible exactly while the button is disabled.
    void ShowDone(bool isDone) {
        _loadTitleLabel->SetActive(!isDone);
        _loadEndButton->ChangeInteractable(isDone);
    }

    Ref<SceneObject> _loadTitleLabel;
    Ref<LoadEndButtonAssistant> _loadEndButton;
    float _loadTime = 0;
    std::vector<float> _loadTimePerList;
    std::vector<float> _waitTimePerList;
    std::vector<float> _progressPerList;
};
REGISTER_COMPONENT(LoadProgressBar);

/// The load screen's backdrop, which goes when the screen lies on top of another.
class LoadSceneBack : public Component {
public:
    void OnStarted() override {
        // The mode select adds this screen on top of itself, and its own scene then serves as the
        // background.
        if (SceneNavigator::Instance()->CurrentSceneName() == SceneName::LOAD) return;
        // Hides the backdrop at once, whenever `Destroy` takes effect.
        Object().SetActive(false);
        Destroy(Object());
    }
};
REGISTER_COMPONENT(LoadSceneBack);

}  // namespace vermel
