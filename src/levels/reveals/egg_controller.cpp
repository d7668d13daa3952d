/*
 * Breaks the eggs one after another, starting about two and a half seconds into the level. The egg
 * for the strand is drawn first, and BreakEgg then handles a single egg and starts itself again
 * while any are left to break.
 */
#include <algorithm>
#include <array>

#include "common/show_at.h"
#include "engine/core/component.h"

namespace vermel {

/// Three eggs break in a random order. One lets out the strand's spawner, the others what they hold.
class EggController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("egg01", Egg01);
        settings.Require("egg02", Egg02);
        settings.Require("egg03", Egg03);
        settings.Require("egg04", Egg04);
        settings.Require("egg05", Egg05);
        settings.Require("egg06", Egg06);
        settings.Require("udonSpawn", UdonSpawn);
        settings.Require("mainEgg", MainEgg);
        // The upper limit matters to GetRandomIndex, which would search forever if asked for a
        // fourth egg.
        settings.AddWithin("count", _count, 1, EGGS);
    }

    void OnStarted() override {
        _udonIndex = Random::Range(0, EGGS);
        After(2.5f, [this] { Start(BreakEgg()); });
    }

private:
    static constexpr int EGGS = 3;
    static constexpr Vec2 STRAND_OFFSET{0, -0.5f};
    static constexpr Vec2 CONTENT_OFFSET{0, -0.3f};

    // With a count of three, the waits add up to 0.45 to 0.75 seconds, so the last egg breaks
    // about 3 to 3.25 seconds after the start.
    Routine BreakEgg() {
        co_await Seconds(Random::Range(0.15f, 0.25f));
        _index = GetRandomIndex();
        const auto whole = std::array{Egg01, Egg02, Egg03}[_index];
        const auto broken = std::array{Egg04, Egg05, Egg06}[_index];
        whole->SetActive(false);
        broken->SetActive(true);

        const bool hasStrand = _index == _udonIndex;
        // MainEgg is indexed by egg, so it needs an entry for each position even though the one at
        // the strand's egg is not read.
        const auto content = hasStrand ? UdonSpawn : MainEgg.at(_index);
        content->SetZ(broken->Z());
        ShowAt(*content, broken->Position() + (hasStrand ? STRAND_OFFSET : CONTENT_OFFSET));
        if (--_count > 0) Start(BreakEgg());
    }

    // Draws again until it hits an egg not yet in _spawnList. After 2 and 0, only 1 can end the
    // loop.
    int GetRandomIndex() {
        int egg = Random::Range(0, EGGS);
        while (std::ranges::count(_spawnList, egg) > 0) egg = Random::Range(0, EGGS);
        return _spawnList.emplace_back(egg);
    }

    Ref<SceneObject> Egg01, Egg02, Egg03;  // Whole.
    Ref<SceneObject> Egg04, Egg05, Egg06;  // The same, broken.
    Ref<SceneObject> UdonSpawn;
    std::vector<Ref<SceneObject>> MainEgg;
    int _count = EGGS;
    int _index = 0;
    int _udonIndex = 0;
    std::vector<int> _spawnList;
};
REGISTER_COMPONENT(EggController);

}  // namespace vermel
