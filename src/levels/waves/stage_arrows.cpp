/*
 * Reads the places from the markers' children once, hides the arrow that serves as the pattern for
 * the copies, then sends the volleys from one routine.
 */
#include "common/show_at.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// Volleys of arrows, each with one gap. The strand comes in the gap of the last.
class StageArrows : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("listPosParrent", _listPosParrent);
        settings.Require("arrowPrefaps", _arrowPrefaps);
        settings.Require("udonSpawn", _udonSpawn);
    }

    void OnStarted() override {
        for (const auto& marker : _listPosParrent->Children()) _listPosition.push_back(marker->Position());
        _arrowPrefaps->SetActive(false);
        Start(SpawnArrow());
    }

private:
    Routine SpawnArrow() {
        co_await Seconds(1);
        const int places = int(_listPosition.size());
        // Declared outside the loop because the strand's place is the gap of the last volley.
        int gap = 0;
        for (int waves = Random::Range(7, 9); waves > 0; --waves) {
            co_await Seconds(1);
            // The lower limit keeps place 0 from being the gap. With six places and a gap of 3,
            // arrows come at 0, 1, 2, 4 and 5.
            gap = Random::Range(1, places - 1);
            for (int i = 0; i < places; ++i)
                if (i != gap) ShowCopyAt(_arrowPrefaps, _listPosition[i], Object());
        }
        ShowAt(_udonSpawn->Object(), _listPosition.at(gap));
    }

    Ref<SceneObject> _listPosParrent;
    Ref<SceneObject> _arrowPrefaps;
    Ref<UdonSpawn> _udonSpawn;
    std::vector<Vec2> _listPosition;
};
REGISTER_COMPONENT(StageArrows);

}  // namespace vermel
