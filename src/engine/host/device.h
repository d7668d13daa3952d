#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace vermel {

enum class Language { English, Japanese, ChineseSimplified, Korean };

/// What the game runs on. The host fills it in; whatever it leaves out does nothing.
struct Device {
    /// The running game's device.
    static Device& Current();

    /// The screen as the game sees it, in pixels, whatever the window does.
    int width = 750;
    int height = 1334;
    std::string model = "Desktop";
    Language language = Language::English;
    /// The folder for saved files.
    std::string dataFolder;
    int targetFrameRate = 60;

    /// Local wall-clock time in microseconds since 1970. Without it, the system's clock is read.
    std::function<std::int64_t()> clock;
    std::function<void(const std::string& url)> browser;
    std::function<void(float seconds)> rumble;
    std::function<void(const std::string& text)> clipboard;

    Vec2 ScreenSize() const { return {width, height}; }
    std::int64_t LocalMicroseconds() const;
    /// Only http and https addresses reach the browser; false for anything else.
    bool OpenUrl(std::string_view url) const;
    void Vibrate(float seconds) const;
};

/// "en", "ja", "zh" or "ko"; throws for anything else.
Language ParseLanguage(std::string_view code);
/// Sets the screen from a text such as "750x1334"; throws when that is no sensible size.
void ParseScreenSize(std::string_view text, Device& device);

}  // namespace vermel
