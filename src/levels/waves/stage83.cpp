/*
 * Starts the same routine for three lists, at once and after 7 and 15 seconds. The routine
 * switches its whole list off, then on again one by one, and a spawner once on is left on.
 */
#include "common/support_shuffle.h"
#include "play/spawners/udon_spawn.h"

namespace vermel {

/// Three waves of spawners that take turns. The second wave repeats the random order of the first.
class Stage83 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("undons", _undons);
        settings.Require("undons1", _undons1);
        settings.Require("undons2", _undons2);
    }

    void OnStarted() override {
        SupportShuffle::Shuffles(_undons, _undons1);
        Start(Wave(_undons));
        After(7, [this] { Start(Wave(_undons1)); });
        After(15, [this] { Start(Wave(_undons2)); });
    }

private:
    using Spawners = std::vector<Ref<UdonSpawn>>;

    static constexpr float TURN_SECONDS = 0.75f;

    // Takes a copy, which the routine keeps across its waits. The first spawner comes on at once
    // and the tenth after 6.75 seconds, so a first wave of up to ten is through before the second.
    Routine Wave(Spawners spawners) {
        for (const auto& spawner : spawners) spawner->SetEnabled(false);
        for (const auto& spawner : spawners) {
            spawner->SetEnabled(true);
            co_await Seconds(TURN_SECONDS);
        }
    }

    Spawners _undons;
    Spawners _undons1;
    Spawners _undons2;
};
REGISTER_COMPONENT(Stage83);

}  // namespace vermel
