#pragma once

#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "playtest/script.h"

namespace vermel {

/// The whole game at its title screen, on the recording plugin, with a data folder that outlasts a restart.
class GameTest : public ::testing::Test {
protected:
    using Calls = std::vector<std::string>;

    GameTest() { Launch(); }

    /// Ends a running game as a crash would, and starts it again.
    void Launch(GameSetup setup = {}) {
        player.reset();
        setup.device.dataFolder = _folder.Path();
        setup.device.browser = [this](const std::string& url) { opened.push_back(url); };
        player.emplace(std::move(setup));
        player->Until("Title");
        bootCalls = TakeCalls();
    }

    /// Throws at a command that cannot be done.
    void Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        RunScript(*player, in, out);
    }

    /// Lays objects over the screen.
    void Show(const std::string& objects) {
        Scenes::Open("Test", Data::Parse("objects: [{use: UI/Screen, children: [" + objects + "]}]", "test.yaml"),
                     true);
        player->Frame();
        TakeCalls();
    }

    Calls TakeCalls() { return player->GetPlugin().TakeCalls(); }

private:
    TempFolder _folder;

protected:
    std::optional<Player> player;
    Calls bootCalls;
    std::vector<std::string> opened;
};

}  // namespace vermel
