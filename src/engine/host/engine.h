#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/time.h"
#include "engine/host/device.h"

namespace vermel {

/// One run of the game: it owns the frame loop and, through `PerRun`, all state. One exists at a time.
class Engine {
public:
    struct Options {
        std::string assetFolder;
        Device device;
        std::uint64_t seed = 1;
    };

    explicit Engine(Options options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Drops everything without telling the game that it quits.
    ~Engine();

    /// Runs the start-up hooks and asks for the project's boot scene.
    void Boot();
    /// One frame. `draw` runs after the late step; without it nothing is drawn.
    void Frame(float seconds = Time::FRAME, const std::function<void()>& draw = {});

    /// Going to the background cancels all touches.
    void SetInBackground(bool inBackground);
    /// Goes to the background and lets the panels that it opens come to rest, in frames that are not drawn but the
    /// last, so that a window that then sleeps shows them and not the frame before.
    void LeaveForBackground(const std::function<void()>& draw = {});
    void Quit();

    /// Queues a message for a named object; it arrives at the start of the next frame.
    static void PostMessage(std::string objectName, std::string operation, std::string text = {});

private:
    bool _isInBackground = false;
};

/// Has a function run by `Engine::Boot`, before the first scene loads. Returns true, to initialise a static with.
bool RunAtStartUp(void (*hook)());

}  // namespace vermel
