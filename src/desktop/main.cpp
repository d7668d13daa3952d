/*
 * Starts the game on a desktop: the command line becomes options, and from these come the window,
 * the speaker and the engine that the window runs. A standard exception on the way ends as one
 * line on the error stream and exit code 1.
 */
#include <iostream>
#include <random>

#include "desktop/desktop_plugin.h"
#include "desktop/options.h"
#include "engine/host/asset_folder.h"
#include "engine/host/window.h"
#include "engine/media/speaker.h"
#include "engine/storage/prefs.h"

namespace vermel {
namespace {

void Play(DesktopOptions options) {
    const std::string assets = FindAssetFolder();
    Prefs::Open(options.device.dataFolder);
    Window window("Vermel", options.device.ScreenSize(), options.fullscreen);
    Window::Equip(options.device);
    const Speaker speaker;

    Engine engine({.assetFolder = assets, .device = options.device, .seed = std::random_device()()});
    window.SetIcon(Sprite::Load("Icon"));
    Plugin::Install(std::make_unique<DesktopPlugin>());
    engine.Boot();
    window.Run(engine);
}

}  // namespace
}  // namespace vermel

int main(int argc, char** argv) {
    try {
        // No options means that the help or the version was printed, which counts as success.
        if (const auto options = vermel::DesktopOptions::Parse(argc, argv)) vermel::Play(*options);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "vermel: " << failure.what() << '\n';
        return 1;
    }
}
