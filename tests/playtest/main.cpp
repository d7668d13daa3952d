#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/host/asset_folder.h"
#include "playtest/check.h"
#include "playtest/script.h"

namespace vermel {
namespace {

void AddSetupOptions(CLI::App& app, GameSetup& setup) {
    Device& device = setup.device;
    app.add_option_function<std::string>(
        "--size", [&](const std::string& size) { ParseScreenSize(size, device); }, "The screen, as WxH");
    app.add_option("--device", device.model, "The device model");
    app.add_option_function<std::string>(
        "--language", [&](const std::string& code) { device.language = ParseLanguage(code); }, "en, ja, zh or ko");
    app.add_option("--pref", setup.prefs, "KEY=VALUE, stored before the game starts")->allow_extra_args(false);
    app.add_option("--data-dir", device.dataFolder, "The folder for saves; a temporary one by default");
    app.add_flag("!--no-video", setup.hasVideo, "No rewarded video is available");
}

int Main(int argc, char** argv) {
    CLI::App app("Plays Vermel on a virtual clock, as fast as it can.", "playtest");
    app.require_subcommand(1)->fallthrough();
    GameSetup setup;
    AddSetupOptions(app, setup);
    bool isFine = true;

    auto* run = app.add_subcommand("run", "Starts the game and reads one command a line");
    run->add_option("--seed", setup.seed);
    run->callback([&] {
        Player player(setup);
        if (RunScript(player, std::cin, std::cout)) player.GetEngine().Quit();
    });

    app.add_subcommand("check", "Loads every scene and template")->callback([&] {
        isFine = CheckAssets(FindAssetFolder(), std::cout);
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }
    return isFine ? 0 : 1;
}

}  // namespace
}  // namespace vermel

int main(int argc, char** argv) {
    try {
        return vermel::Main(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return 1;
    }
}
