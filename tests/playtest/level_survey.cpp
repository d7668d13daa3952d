#include <atomic>
#include <filesystem>
#include <ostream>
#include <ranges>
#include <sstream>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/host/asset_folder.h"
#include "playtest/level_reports.h"

namespace vermel {
namespace {

using Outcome = LevelPlay::Outcome;
using Result = LevelPlay::Result;

constexpr const char* OUTCOME_NAMES[] = {"clear", "fail", "timeout", "error"};

// Clears in ten plays.
constexpr int FEWEST_MAIN = 8;
constexpr int FEWEST_HARD = 6;
constexpr int MOST_UNTOUCHED = 3;

/// Workers take plays off a shared counter. One that dies leaves its play an error and is replaced.
std::vector<Result> RunAll(const std::vector<LevelPlay>& plays, int jobs) {
    const std::size_t bytes = sizeof(std::atomic_size_t) + plays.size() * sizeof(Result);
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw Error("out of memory");
    auto* next = new (shared) std::atomic_size_t(0);
    auto* results = reinterpret_cast<Result*>(next + 1);
    std::uninitialized_fill_n(results, plays.size(), Result());

    for (int running = 0; *next < plays.size() || running > 0;) {
        if (running == jobs || *next >= plays.size()) {
            wait(nullptr);
            --running;
            continue;
        }
        const pid_t worker = fork();
        if (worker < 0) throw Error("cannot start a process");
        ++running;
        if (worker > 0) continue;
        for (std::size_t i; (i = (*next)++) < plays.size();) results[i] = plays[i].Run();
        _exit(0);
    }
    std::vector<Result> all(results, results + plays.size());
    munmap(shared, bytes);
    return all;
}

std::vector<LevelPlay> WithSeeds(LevelPlay play, Span seeds) {
    std::vector<LevelPlay> plays;
    for (int seed = seeds.first; seed <= seeds.last; ++seed) {
        play.setup.seed = std::uint64_t(seed);
        plays.push_back(play);
    }
    return plays;
}

int Count(const std::vector<Result>& results, Outcome outcome) {
    return int(std::ranges::count(results, outcome, &Result::outcome));
}

}  // namespace

Span Span::Parse(const std::string& text) {
    std::istringstream words(text);
    Span span;
    char dash = '-';
    words >> span.first;
    span.last = span.first;
    if (!words.eof()) words >> dash >> span.last;
    if (!words || !words.eof() || dash != '-' || span.first < 0 || span.last < span.first)
        throw Error(fmt::format("\"{}\" is not a range such as 1-10", text));
    return span;
}

bool LevelSurvey::PrintPlays(std::ostream& out) const {
    std::vector<LevelPlay> plays;
    for (LevelPlay each = play; const int stage : std::views::iota(stages.first, stages.last + 1)) {
        each.stage = stage;
        std::ranges::move(WithSeeds(each, seeds), std::back_inserter(plays));
    }
    const std::vector<Result> results = RunAll(plays, jobs);
    for (std::size_t i = 0; i < plays.size(); ++i)
        out << fmt::format(R"({{"stage":{},"seed":{},"outcome":"{}","seconds":{:.1f},"stars":0}})", plays[i].stage,
                           plays[i].setup.seed, OUTCOME_NAMES[int(results[i].outcome)], results[i].seconds)
            << '\n';
    return Count(results, Outcome::Error) == 0;
}

bool LevelSurvey::Judge(std::ostream& out) const {
    const int plays = seeds.last - seeds.first + 1;
    bool areAllGood = true;
    for (int stage = stages.first; stage <= stages.last; ++stage) {
        if (!std::filesystem::exists(fmt::format("{}/levels/main/Stage{}.yaml", FindAssetFolder(), stage))) continue;
        const auto run = [&](CommonDefine::GameMode mode, bool isIdle) {
            LevelPlay each = play;
            each.stage = stage;
            each.mode = mode;
            each.isIdle = isIdle;
            return RunAll(WithSeeds(each, seeds), jobs);
        };
        const bool hasHard = stage <= CommonDefine::TotalStageHard;
        const auto main = run(CommonDefine::GameMode::Normal, false);
        const auto hard = hasHard ? run(CommonDefine::GameMode::Hard, false) : std::vector<Result>();
        const auto idle = run(CommonDefine::GameMode::Normal, true);

        const int errors = Count(main, Outcome::Error) + Count(hard, Outcome::Error) + Count(idle, Outcome::Error);
        const int timeouts = Count(main, Outcome::Timeout) + Count(hard, Outcome::Timeout);
        // A level that waits for the player by design waits in every play.
        const int stalls = Count(idle, Outcome::Timeout) % plays;
        const bool isGood = errors + timeouts + stalls == 0 &&
                            10 * Count(main, Outcome::Clear) >= FEWEST_MAIN * plays &&
                            (!hasHard || 10 * Count(hard, Outcome::Clear) >= FEWEST_HARD * plays) &&
                            (stage == 1 || 10 * Count(idle, Outcome::Clear) <= MOST_UNTOUCHED * plays);
        float seconds = 0;
        for (const Result& result : main) seconds += result.seconds / float(plays);
        out << fmt::format(
                   "{:3} of {}: main {:3}  hard {:3}  untouched {:3}  {:4.1f} s  errors {}  timeouts {}  untouched "
                   "timeouts {}  {}\n",
                   stage, plays, Count(main, Outcome::Clear), Count(hard, Outcome::Clear), Count(idle, Outcome::Clear),
                   seconds, errors, timeouts, Count(idle, Outcome::Timeout), isGood ? "ok" : "FALLS SHORT")
            << std::flush;
        areAllGood &= isGood;
    }
    return areAllGood;
}

}  // namespace vermel
