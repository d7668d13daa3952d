/*
 * Runs the engine frame by frame on a virtual clock and feeds it one pretend finger. Finger calls
 * change the input and the remembered position, and the longer moves mix them with frames so that
 * the game sees each step. An error that the game reports surfaces as an exception from Frame.
 */
#include "playtest/player.h"

#include <charconv>
#include <chrono>
#include <utility>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/scenes.h"
#include "engine/host/asset_folder.h"
#include "engine/host/input.h"
#include "engine/storage/prefs.h"
#include "playtest/screen_reader.h"

namespace vermel {
namespace {

constexpr long POINTER = 0;

void StorePref(const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == assignment.npos) throw Error(fmt::format("\"{}\" is not KEY=VALUE", assignment));
    const std::string key = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);

    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // An int only when the whole value reads as one that fits: "12" does, while "12a", "1.5" and
    // an empty value stay strings.
    if (error == std::errc() && end == value.data() + value.size())
        Prefs::SetInt(key, number);
    else
        Prefs::SetString(key, value);
}

// Rounds to the nearest frame: 0.5 s is 30, and less than half a frame is 0.
int FramesIn(float seconds) {
    return int(std::lround(seconds / Time::FRAME));
}

}  // namespace

Player::Player(GameSetup setup)
    : _seed(setup.seed), _errorCount(ReportedErrorCount()), _startMicroseconds(setup.device.LocalMicroseconds()) {
    Device& device = setup.device;
    if (device.dataFolder.empty()) device.dataFolder = _tempFolder.emplace().Path();
    // Captures `this`, so a Player must stay where it was made. SkipHours works by moving the
    // start that is read here.
    device.clock = [this] { return _startMicroseconds + std::int64_t(Time::UnscaledNow() * 1e6); };

    // Preferences are stored before the engine is made, and the plugin is installed before Boot,
    // so the booting game finds both.
    Prefs::Open(device.dataFolder);
    for (const std::string& assignment : setup.prefs) StorePref(assignment);
    _engine.emplace(Engine::Options{FindAssetFolder(), device, setup.seed});
    auto plugin = std::make_unique<RecordingPlugin>(setup.hasVideo);
    _plugin = plugin.get();
    Plugin::Install(std::move(plugin));
    _engine->Boot();
}

Player::~Player() {
    // The engine goes while the preferences are still open; the temporary folder, a member, goes
    // after both.
    _engine.reset();
    Prefs::Close();
}

void Player::Frame() {
    const auto start = std::chrono::steady_clock::now();
    _engine->Frame();
    _lastFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The new count is stored before the throw, so a caller that catches it does not get the same
    // error from the next frame.
    if (std::exchange(_errorCount, ReportedErrorCount()) != ReportedErrorCount())
        throw Error("the game reported: " + LastReportedError());
}

void Player::Pass(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) Frame();
}

void Player::Until(const std::string& scene, float seconds) {
    // The scene is checked before the budget, so one that loads in the last frame still counts.
    for (int frames = FramesIn(seconds); !Scenes::IsLoaded(scene); --frames) {
        if (frames <= 0)
            throw Error(fmt::format("\"{}\" was not loaded within {} s; the scene is \"{}\"", scene, seconds,
                                    Scenes::ActiveName()));
        Frame();
    }
}

void Player::SkipHours(double hours) {
    _startMicroseconds += std::int64_t(hours * 3600e6);
}

void Player::Down(Vec2 pixel) {
    if (_finger) throw Error("the finger is already down");
    _finger = pixel;
    Input::Press(POINTER, pixel);
}

void Player::MoveTo(Vec2 pixel) {
    if (!_finger) throw Error("the finger is not down");
    _finger = pixel;
    Input::Drag(POINTER, pixel);
}

void Player::Up() {
    if (!_finger) throw Error("the finger is not down");
    Input::Release(POINTER, *std::exchange(_finger, {}));
}

void Player::Slide(Vec2 pixel, float seconds) {
    const Vec2 from = _finger.value_or(pixel);
    // At least one frame, so a slide of 0 s jumps to its end. One of 0.1 s takes 6 equal steps.
    const int frames = std::max(1, FramesIn(seconds));
    for (int i = 1; i <= frames; ++i) {
        MoveTo(Lerp(from, pixel, float(i) / float(frames)));
        Frame();
    }
}

void Player::Tap(const std::string& button) {
    if (_plugin->IsShowingVideo()) throw Error("a video covers the screen");
    Tap(PixelOf(FindButton(button)));
}

void Player::Tap(Vec2 pixel) {
    Down(pixel);
    Frame();
    Up();
    Frame();
    Frame();  // A scene asked for by the click is loaded now.
}

}  // namespace vermel
