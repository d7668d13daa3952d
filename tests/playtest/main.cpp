/*
 * Parses the command line into one shared LevelSurvey and a few settings of single verbs, then
 * runs the named verb. Options write through references during the parse, and the verb's callback,
 * which does the work, runs inside the same app.parse call. A failure reaches the exit status
 * through isFine or as an exception that main reports.
 */
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "engine/host/asset_folder.h"
#include "playtest/check.h"
#include "playtest/level_reports.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "playtest/tour.h"

namespace vermel {
namespace {

void AddSetupOptions(CLI::App& app, GameSetup& setup) {
    Device& device = setup.device;
    app.add_option_function<std::string>(
        "--size", [&](const std::string& size) { ParseScreenSize(size, device); }, "The screen, as WxH");
    app.add_option("--device", device.model, "The device model");
    app.add_option_function<std::string>(
        "--language", [&](const std::string& code) { device.language = ParseLanguage(code); }, "en, ja, zh or ko");
    // Takes one value per --pref, which may be repeated, instead of collecting the words that
    // follow.
    app.add_option("--pref", setup.prefs, "KEY=VALUE, stored before the game starts")->allow_extra_args(false);
    app.add_option("--data-dir", device.dataFolder, "The folder for saves; a temporary one by default");
    // The "!" makes the flag store false; without the flag hasVideo keeps its default.
    app.add_flag("!--no-video", setup.hasVideo, "No rewarded video is available");
}

// A malformed span throws from Span::Parse, through the parser and up to main.
CLI::Option* AddSpan(CLI::App& verb, const std::string& name, Span& span) {
    return verb.add_option_function<std::string>(
        name, [&span](const std::string& text) { span = Span::Parse(text); }, "A-B");
}

/// The options that the verbs about levels share.
CLI::App& AddLevelVerb(CLI::App& app, const std::string& name, const std::string& description, LevelSurvey& survey) {
    using Mode = CommonDefine::GameMode;
    using Item = LevelPlay::Item;
    CLI::App& verb = *app.add_subcommand(name, description);
    LevelPlay& play = survey.play;
    AddSpan(verb, "--stages", survey.stages)->required();
    // Each verb plays a span of seeds or a single one, the span's first: either option names both.
    CLI::Option* seeds = AddSpan(verb, "--seeds", survey.seeds);
    // --seed 7 becomes the span 7-7, so verbs that play a span need no case for it.
    verb.add_option_function<int>("--seed",
                                  [&survey](int seed) {
                                      survey.seeds = {seed, seed};
                                  })
        ->check(CLI::NonNegativeNumber)
        ->excludes(seeds);
    // Runs after the verb's options are read and before its callback, so verbs that play one seed
    // find it in the setup: --seeds 5-9 gives them 5.
    verb.parse_complete_callback([&survey] { survey.play.setup.seed = std::uint64_t(survey.seeds.first); });
    // The transformers here turn a word into its typed value and refuse one that is not in the
    // map.
    verb.add_option("--mode", play.mode)
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, Mode>{{"main", Mode::Normal}, {"hard", Mode::Hard}, {"draw", Mode::ILoveVermel}}));
    verb.add_option("--player", play.isIdle)
        ->transform(CLI::CheckedTransformer(std::map<std::string, bool>{{"bot", false}, {"idle", true}}));
    verb.add_option("--stroke", play.stroke, "What the draw mode's bot draws")
        ->transform(
            CLI::CheckedTransformer(std::map<std::string, Tracer::Stroke>{{"hint", Tracer::Stroke::Hint},
                                                                          {"wobbly", Tracer::Stroke::WobblyHint},
                                                                          {"across", Tracer::Stroke::AcrossHint},
                                                                          {"tap", Tracer::Stroke::Tap}}));
    verb.add_option("--item", play.item)
        ->transform(CLI::CheckedTransformer(std::map<std::string, Item>{{"big", Item::Big}, {"slow", Item::Slow}}));
    verb.add_option("--skin", play.skin, "The cup's")->check(CLI::Range(1, 18));
    verb.add_option("--from", play.fromScene, "The screen the level is entered from; from a menu it shows its hint");
    verb.add_option("--jobs", survey.jobs)->check(CLI::Range(1, 256));
    return verb;
}

// Options and callbacks capture the locals below by reference, so these have to live until
// app.parse returns.
int Main(int argc, char** argv) {
    CLI::App app("Plays Vermel on a virtual clock, as fast as it can.", "playtest");
    // Exactly one verb, and the setup options may also stand behind it. Subcommands copy the
    // fallthrough setting when they are made, so this comes before the first add_subcommand.
    app.require_subcommand(1)->fallthrough();
    // hardware_concurrency() may return 0 when the number is unknown, and RunAll needs at least
    // one job.
    LevelSurvey survey{.jobs = int(std::max(1u, std::thread::hardware_concurrency()))};
    // An alias: the setup options and the level options fill the same LevelPlay.
    GameSetup& setup = survey.play.setup;
    AddSetupOptions(app, setup);
    // Changed by check, levels and judge alone; any other verb that returns counts as fine.
    bool isFine = true;

    auto* run = app.add_subcommand("run", "Starts the game and reads one command a line");
    run->add_option("--seed", setup.seed);
    run->callback([&] {
        Player player(setup);
        // A script that reaches "crash" returns false, and the game then goes without its Quit.
        if (RunScript(player, std::cin, std::cout)) player.GetEngine().Quit();
    });

    app.add_subcommand("check", "Loads every scene and template")->callback([&] {
        isFine = CheckAssets(FindAssetFolder(), std::cout);
    });

    AddLevelVerb(app, "levels", "Prints a line a play", survey).callback([&] {
        isFine = survey.PrintPlays(std::cout);
    });
    AddLevelVerb(app, "judge", "Tells whether levels are fair and none is free", survey).callback([&] {
        isFine = survey.Judge(std::cout);
    });
    auto& bench = AddLevelVerb(app, "bench", "Times levels", survey);
    bench.callback([&] {
        // survey.seeds has a value in either case, so the parser is asked whether --seeds was
        // typed. With --seed or neither option the bench gets no span, and the one seed stands in
        // survey.play.setup.
        const bool hasSeeds = bench.count("--seeds") > 0;
        PrintBench(survey.play, survey.stages, hasSeeds ? std::optional(survey.seeds) : std::nullopt, std::cout);
    });

    float minutes = 1;
    auto* monkey = app.add_subcommand("monkey", "Plays the whole game at random, looking for faults");
    monkey->add_option("--seed", setup.seed);
    monkey->add_option("--minutes", minutes)->check(CLI::PositiveNumber);
    monkey->callback([&] { RunMonkey(setup, minutes, std::cout); });

    TourPlan tour;
    auto* tourVerb = app.add_subcommand("tour", "Plays the whole game through touches alone, from a new save");
    tourVerb->add_option("--seed", setup.seed);
    tourVerb->add_option("--endless", tour.endlessStages, "Stages of the endless order")->check(CLI::Range(0, 1000));
    tourVerb->add_flag("!--no-hard", tour.isHardPlayed, "Leaves out the hard mode");
    tourVerb->add_flag("!--no-draw", tour.isDrawPlayed, "Leaves out the draw mode");
    tourVerb->callback([&] { RunTour(setup, tour, std::cout); });

    std::string thumbnailFolder;
    auto& thumbnails = AddLevelVerb(app, "thumbnails", "Writes the draw mode's thumbnails", survey);
    thumbnails.add_option("--out", thumbnailFolder)->required();
    thumbnails.callback([&] { WriteThumbnails(survey.play, survey.stages, thumbnailFolder); });

    ContactSheet sheet;
    std::string sheetFile;
    auto& sheetVerb = AddLevelVerb(app, "sheet", "Makes a contact sheet of plays", survey);
    sheetVerb.add_option("--out", sheetFile)->required();
    sheetVerb.add_option("--moments", sheet.moments, "Pictures a level")->check(CLI::Range(1, 16));
    sheetVerb.add_option("--scale", sheet.scale)->check(CLI::Range(0.05, 2.0));
    sheetVerb.add_flag("--marks", sheet.marks, "Adds colliders and authoring marks");
    sheetVerb.callback([&] { sheet.Write(survey.play, survey.stages, sheetFile); });

    Film film;
    std::string filmFolder;
    auto& filmVerb = AddLevelVerb(app, "film", "Writes the frames of a play of the first stage", survey);
    filmVerb.add_option("--out", filmFolder, "A folder")->required()->check(CLI::ExistingDirectory);
    filmVerb.add_option("--seconds", film.seconds, "At most, up to the play's end")->check(CLI::PositiveNumber);
    filmVerb.add_option("--scale", film.scale)->check(CLI::Range(0.05, 2.0));
    filmVerb.callback([&] {
        // --stages fills just the survey's span, so the stage has to be carried into the play:
        // --stages 12-20 films stage 12.
        survey.play.stage = survey.stages.first;
        film.Write(survey.play, filmFolder);
    });

    // The verb runs in here. A request for help arrives as CLI::Success and exits with 0 once
    // printed; usage errors and failures of the verb pass on to main.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }
    return isFine ? 0 : 1;
}

}  // namespace
}  // namespace vermel

// Turns any std::exception into a line on stderr and status 1, which a failed check or survey also
// gives.
int main(int argc, char** argv) {
    try {
        return vermel::Main(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return 1;
    }
}
