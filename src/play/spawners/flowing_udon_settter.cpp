/*
 * Shuffles the bars once at the start, and their new order decides the rest. Each bar's spawner
 * can get a delay that grows with its place, and each catcher can be moved by a random offset.
 * Last, one catcher beyond the first three places is switched off. `OnDrawMarks` draws the box
 * that the same two offset limits give around each catcher.
 */
#include "engine/render/overlay.h"
#include "play/spawners/udon_spawn_settter.h"
#include "play/strand/udon_catcher.h"

namespace vermel {

/// Arranges four or more bars, each with a spawner and a catcher: the strands come in a random order, and one of the
/// later ones has no catcher.
class FlowingUdonSettter : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("barList", _barList);
        settings.Add("isSettingSpawnDelay", _isSettingSpawnDelay);
        settings.Add("isSettingCatcherPostion", _isSettingCatcherPostion);
        settings.Add("catcherPostionToleranceMin", _catcherPostionToleranceMin);
        settings.Add("catcherPostionToleranceMax", _catcherPostionToleranceMax);
    }

    void OnStarted() override {
        SwapAtRandom(_barList);
        for (int turn = 0; const auto& bar : _barList) {
            // The first three places get delays of 0.1, 0.9 and 1.7 seconds.
            if (_isSettingSpawnDelay)
                bar->GetInChildren<UdonSpawn>()->SetSpawnDelay(FIRST_DELAY + SPAWN_SPAN * float(turn++));
            if (_isSettingCatcherPostion)
                CatcherOf(*bar).Move(Random::Range(_catcherPostionToleranceMin, _catcherPostionToleranceMax));
        }
        // The draw starts at index 3, so the first three bars in the shuffled order keep their
        // catchers and there must be a fourth.
        CatcherOf(*_barList.at(Random::Range(ALWAYS_CAUGHT, int(_barList.size())))).SetActive(false);
    }

    void OnDrawMarks(Marks& marks) override {
        if (!_isSettingCatcherPostion) return;
        for (const auto& bar : _barList)
            if (const auto catcher = bar->GetInChildren<UdonCatcher>())
                marks.Box(ToleranceBox(catcher->Object().Position(), _catcherPostionToleranceMin,
                                       _catcherPostionToleranceMax),
                          {1, 0, 0, 0.5f});
    }

private:
    static constexpr float FIRST_DELAY = 0.1f;
    static constexpr float SPAWN_SPAN = 0.8f;
    static constexpr int ALWAYS_CAUGHT = 3;

    // The bar must have a catcher, since the result is used unchecked. `OnDrawMarks` does its own
    // lookup and passes over bars without one.
    static SceneObject& CatcherOf(const SceneObject& bar) { return bar.GetInChildren<UdonCatcher>()->Object(); }

    std::vector<Ref<SceneObject>> _barList;
    bool _isSettingSpawnDelay = false;
    bool _isSettingCatcherPostion = false;
    Vec2 _catcherPostionToleranceMin;
    Vec2 _catcherPostionToleranceMax;
};
REGISTER_COMPONENT(FlowingUdonSettter);

}  // namespace vermel
