#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/engine.h"
#include "playtest/recording_plugin.h"
#include "support/temp_folder.h"

namespace vermel {

/// How a game is started.
struct GameSetup {
    Device device;
    std::uint64_t seed = 1;
    /// "KEY=VALUE", stored before the game starts; an int when it reads as one.
    std::vector<std::string> prefs;
    bool hasVideo = true;
};

/// The whole game on a virtual 60 Hz clock, and a finger to play it with. Without a data folder in the setup's device
/// it gets a temporary one.
class Player {
public:
    explicit Player(GameSetup setup = {});
    ~Player();

    Engine& GetEngine() { return *_engine; }
    /// The seed that the game was started with.
    std::uint64_t Seed() const { return _seed; }
    RecordingPlugin& GetPlugin() { return *_plugin; }
    /// Throws when the game reports an error.
    void Frame();
    /// How long the last frame took to simulate.
    double LastFrameMs() const { return _lastFrameMs; }
    void Pass(float seconds);
    /// Throws when the scene is not loaded in time.
    void Until(const std::string& scene, float seconds = 30);
    /// Moves the calendar without running the game.
    void SkipHours(double hours);

    // In screen pixels from the lower left. Each shows in the next frame.
    void Down(Vec2 pixel);
    void MoveTo(Vec2 pixel);
    void Up();
    std::optional<Vec2> Finger() const { return _finger; }
    /// Moves at an even speed while time passes.
    void Slide(Vec2 pixel, float seconds);
    /// Presses, lifts, and lets the game answer.
    void Tap(Vec2 pixel);
    /// By its object name, component or bound operation. Throws when a finger cannot reach it.
    void Tap(const std::string& button);

private:
    std::optional<TempFolder> _tempFolder;
    std::optional<Engine> _engine;
    RecordingPlugin* _plugin = nullptr;
    std::optional<Vec2> _finger;
    std::uint64_t _seed;
    double _lastFrameMs = 0;
    int _errorCount;
    std::int64_t _startMicroseconds;
};

}  // namespace vermel
