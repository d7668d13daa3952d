/*
 * Turns the command line into the options that the desktop game starts with. The language is first
 * the system's, which --language then overrides, while the save folder is worked out after parsing
 * and only if none was given.
 */
#include "desktop/options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/core/error.h"
#include "engine/host/window.h"

namespace vermel {
namespace {

std::string DefaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over. With HOME=/home/udon the saves then go to
    // /home/udon/.local/share/vermel.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/vermel";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vermel";
    throw Error("there is no home folder to save in; give --data-dir");
}

}  // namespace

std::optional<DesktopOptions> DesktopOptions::Parse(int argc, const char* const* argv) {
    DesktopOptions options;
    Device& device = options.device;
    device.language = Window::SystemLanguage();

    CLI::App app("Vermel: catch the falling udon in your cup.", "vermel");
    app.set_version_flag("--version", "vermel " VERMEL_VERSION);
    app.add_option_function<std::string>(
        "--size", [&](const std::string& size) { ParseScreenSize(size, device); },
        "The game's screen, as WxH; 750x1334 by default");
    app.add_option_function<std::string>(
        "--language", [&](const std::string& code) { device.language = ParseLanguage(code); },
        "en, ja, zh or ko; the system's by default");
    app.add_option("--data-dir", device.dataFolder, "The folder for saves; ~/.local/share/vermel by default");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    }
    // Looked up this late, a missing HOME does no harm when --data-dir is given.
    if (device.dataFolder.empty()) device.dataFolder = DefaultDataFolder();
    return options;
}

}  // namespace vermel
