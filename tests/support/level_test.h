#pragma once

#include <gmock/gmock.h>

#include "app/scene_navigator.h"
#include "play/game_manager.h"
#include "playtest/level_play.h"
#include "playtest/screen_reader.h"
#include "save/user_data.h"

namespace vermel {

/// The whole game, inside a level of the "Game" scene.
class LevelTest : public ::testing::Test {
protected:
    /// On a fresh save.
    void Enter(const LevelPlay& play, int coins = 0) {
        player.emplace(play.setup);
        UserData::SetCoin(coins);
        play.Enter(*player);
        player->Frame();
        player->Frame();
    }

    /// Once the popup that holds the button has come to rest.
    void Tap(const std::string& button) {
        player->Pass(0.3f);
        player->Tap(button);
    }

    static GameManager& Game() { return *GameManager::Instance(); }
    static bool IsShown(std::string_view name) { return bool(FindObject(name)); }

    std::optional<Player> player;
};

}  // namespace vermel
