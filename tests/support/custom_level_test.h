#pragma once

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "play/game_manager.h"
#include "playtest/level_play.h"

namespace vermel {

/// The whole game in the "Game" scene, with a level given as text. An error that the game reports fails the test.
class CustomLevelTest : public ::testing::Test {
protected:
    /// Starts a new game as `play` says. The level's objects are created but have not started.
    void Open(const std::string& yaml) {
        player.reset();
        play.Enter(player.emplace(play.setup));
        Scenes::DropRequests();  // That for the stage's own level file.
        Scenes::Open("Test", Data::Parse(yaml, "test.yaml"), true);
    }

    static SceneObject& Find(std::string_view name) { return *FindObject(name); }
    static std::optional<bool> Outcome() { return GameManager::Instance()->Outcome(); }

    LevelPlay play;
    std::optional<Player> player;
};

}  // namespace vermel
