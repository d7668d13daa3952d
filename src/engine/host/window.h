#pragma once

#include <memory>
#include <string>

#include "engine/host/engine.h"
#include "engine/render/sprite.h"

namespace vermel {

/// Shows the game's fixed screen in a desktop window, between bars, and turns the window's events into the engine's.
class Window {
public:
    /// Throws when there is no display.
    Window(const std::string& title, Vec2 screenSize, bool fullscreen);
    ~Window();

    /// The first of the user's languages that the game has, else English.
    static Language SystemLanguage();
    /// Gives a device the desktop's browser, clipboard and rumble.
    static void Equip(Device& device);

    void SetIcon(const Sprite& icon);
    /// Plays until the window is closed or the process is told to end, then quits the game. In the background the game
    /// stands still.
    void Run(Engine& engine);

private:
    class Host;
    std::unique_ptr<Host> _host;
};

}  // namespace vermel
