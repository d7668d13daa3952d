/*
 * Plays stages over a span of seeds in forked processes and reports a JSON line per play or a
 * verdict per stage. Both ways build a list of plays, which RunAll turns into results in the same
 * order, so index i ties a play to its result. The verdicts play a stage several times with
 * changed settings and hold the share of clears against the limits below.
 */
#include <atomic>
#include <ostream>
#include <ranges>
#include <sstream>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "playtest/level_reports.h"

namespace vermel {
namespace {

using Outcome = LevelPlay::Outcome;
using Result = LevelPlay::Result;

// Indexed with int(outcome), so the order has to stay that of the Outcome enumerators.
constexpr const char* OUTCOME_NAMES[] = {"clear", "fail", "timeout", "error"};

// Clears in ten plays.
constexpr int FEWEST_MAIN = 8;
constexpr int FEWEST_HARD = 6;
constexpr int MOST_UNTOUCHED = 3;
constexpr int FEWEST_WOBBLY = 8;

constexpr float LEAST_HINT_INK = 0.75f;

/// Workers take plays off a shared counter. One that dies leaves its play an error and is replaced.
std::vector<Result> RunAll(const std::vector<LevelPlay>& plays, int jobs) {
    // One block holds the shared counter and, right behind it, a result slot per play. The mapping
    // has to be shared, since after fork a worker's writes to ordinary memory stay in its own
    // copy. For the same reason a Result must not point to memory that a worker allocates.
    const std::size_t bytes = sizeof(std::atomic_size_t) + plays.size() * sizeof(Result);
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw Error("out of memory");
    auto* next = new (shared) std::atomic_size_t(0);
    auto* results = reinterpret_cast<Result*>(next + 1);
    // Done before the first fork, so the slot of a play whose worker dies still holds a default
    // Result.
    std::uninitialized_fill_n(results, plays.size(), Result());

    for (int running = 0; *next < plays.size() || running > 0;) {
        // With the job limit reached or no play left to hand out, waits for any worker to end. If
        // plays are still left then, the next round forks another.
        if (running == jobs || *next >= plays.size()) {
            wait(nullptr);
            --running;
            continue;
        }
        const pid_t worker = fork();
        if (worker < 0) throw Error("cannot start a process");
        ++running;
        if (worker > 0) continue;
        // The atomic increment gives an index to one worker alone. A worker's last increment
        // overshoots: 10 plays and 4 workers that survive leave the counter at 14, so it cannot be
        // compared for equality.
        for (std::size_t i; (i = (*next)++) < plays.size();) results[i] = plays[i].Run();
        // Leaves without flushing output buffers inherited from the parent, which would print
        // their text twice.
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

struct Verdict {
    bool isGood;
    std::string figures;
};

/// The survey's one level with all its seeds, played as `change` has it.
std::vector<Result> Play(const LevelSurvey& survey, const std::function<void(LevelPlay&)>& change) {
    LevelPlay play = survey.play;
    change(play);
    return RunAll(WithSeeds(play, survey.seeds), survey.jobs);
}

float ClearsInTen(const std::vector<Result>& results) {
    return float(10 * Count(results, Outcome::Clear)) / float(results.size());
}

float MeanSeconds(const std::vector<Result>& results) {
    float seconds = 0;
    for (const Result& result : results) seconds += result.seconds;
    return seconds / float(results.size());
}

Verdict JudgeMainLevel(const LevelSurvey& survey) {
    using enum CommonDefine::GameMode;
    // Past the last hard stage the hard list stays empty: its counts are 0, and its clear rate, a
    // division by zero, is not asked for.
    const bool hasHard = survey.play.stage <= CommonDefine::TotalStageHard;
    const auto main = Play(survey, [](LevelPlay& play) { play.mode = Normal; });
    const auto hard = hasHard ? Play(survey, [](LevelPlay& play) { play.mode = Hard; }) : std::vector<Result>();
    const auto idle = Play(survey, [](LevelPlay& play) { play.mode = Normal, play.isIdle = true; });

    const int errors = Count(main, Outcome::Error) + Count(hard, Outcome::Error) + Count(idle, Outcome::Error);
    const int timeouts = Count(main, Outcome::Timeout) + Count(hard, Outcome::Timeout);
    // A level that waits for the player by design waits in every play.
    const int stalls = Count(idle, Outcome::Timeout) % int(idle.size());
    return {
        errors + timeouts + stalls == 0 && ClearsInTen(main) >= FEWEST_MAIN &&
            (!hasHard || ClearsInTen(hard) >= FEWEST_HARD) &&
            (survey.play.stage == 1 || ClearsInTen(idle) <= MOST_UNTOUCHED),
        fmt::format("main {:3}  hard {:>3}  untouched {:3}  {:4.1f} s  errors {}  timeouts {}  untouched timeouts {}",
                    Count(main, Outcome::Clear), hasHard ? std::to_string(Count(hard, Outcome::Clear)) : "-",
                    Count(idle, Outcome::Clear), MeanSeconds(main), errors, timeouts, Count(idle, Outcome::Timeout))};
}

Verdict JudgeDrawLevel(const LevelSurvey& survey) {
    using enum Tracer::Stroke;
    // In one run, since every new worker has to start the graphics driver for the level's picture.
    std::vector<LevelPlay> plays;
    // quarter() below picks the groups by this order, so the two have to change together.
    for (const Tracer::Stroke stroke : {Hint, WobblyHint, AcrossHint, Tap}) {
        LevelPlay play = survey.play;
        play.stroke = stroke;
        std::ranges::copy(WithSeeds(play, survey.seeds), std::back_inserter(plays));
    }
    const auto all = RunAll(plays, survey.jobs);
    // The strokes have the same number of plays: ten seeds make 40 results, and quarter(2) is 20
    // up to 30.
    const auto quarter = [&, size = std::ssize(all) / 4](int index) {
        return std::vector(all.begin() + index * size, all.begin() + (index + 1) * size);
    };
    const auto traced = quarter(0), wobbly = quarter(1), bought = quarter(2), tapped = quarter(3);

    const auto threeStars = std::size_t(std::ranges::count(traced, 3, &Result::stars));
    // Broken plays could hide in these two groups, as a few wobbly ones may miss and the tapped
    // ones are meant not to clear. An error among the bought ones fails the level anyway.
    const int errors = Count(wobbly, Outcome::Error) + Count(tapped, Outcome::Error);
    const float ink = traced.front().hintInk;
    return {errors == 0 && threeStars == traced.size() && ClearsInTen(wobbly) >= FEWEST_WOBBLY &&
                ClearsInTen(bought) == 10 && ClearsInTen(tapped) == 0 && ink >= LEAST_HINT_INK && ink <= 1,
            fmt::format("three stars {:3}  wobbly {:3}  bought {:3}  tapped {:3}  {:4.1f} s  errors {}  hint takes "
                        "{:.0f}% of the three-star ink",
                        threeStars, Count(wobbly, Outcome::Clear), Count(bought, Outcome::Clear),
                        Count(tapped, Outcome::Clear), MeanSeconds(traced), errors, 100 * ink)};
}

}  // namespace

Span Span::Parse(const std::string& text) {
    std::istringstream words(text);
    Span span;
    char dash = '-';
    words >> span.first;
    span.last = span.first;
    // A lone "7" has reached the end of the text, so it keeps last = first and passes the check
    // with the preset dash. "1-10" reads on; "7x" and "1-10 " with its trailing space are refused.
    if (!words.eof()) words >> dash >> span.last;
    if (!words || !words.eof() || dash != '-' || span.first < 0 || span.last < span.first)
        throw Error(fmt::format("\"{}\" is not a range such as 1-10", text));
    return span;
}

// Returns false when a play ended in an error; fails and timeouts are just printed.
bool LevelSurvey::PrintPlays(std::ostream& out) const {
    std::vector<LevelPlay> plays;
    LevelPlay each = play;
    for (each.stage = stages.first; each.stage <= stages.last; ++each.stage)
        std::ranges::move(WithSeeds(each, seeds), std::back_inserter(plays));
    const std::vector<Result> results = RunAll(plays, jobs);
    for (std::size_t i = 0; i < plays.size(); ++i)
        out << fmt::format(R"({{"stage":{},"seed":{},"outcome":"{}","seconds":{:.1f},"stars":{},"aside":{:.1f}}})",
                           plays[i].stage, plays[i].setup.seed, OUTCOME_NAMES[int(results[i].outcome)],
                           results[i].seconds, results[i].stars, results[i].aside)
            << '\n';
    return Count(results, Outcome::Error) == 0;
}

bool LevelSurvey::Judge(std::ostream& out) const {
    bool areAllGood = true;
    LevelSurvey one = *this;
    for (one.play.stage = stages.first; one.play.stage <= stages.last; ++one.play.stage) {
        if (!one.play.HasLevelFile()) continue;
        const Verdict verdict = play.IsDrawMode() ? JudgeDrawLevel(one) : JudgeMainLevel(one);
        out << fmt::format("{:3} of {}: {}  {}", one.play.stage, seeds.last - seeds.first + 1, verdict.figures,
                           verdict.isGood ? "ok" : "FALLS SHORT")
            << std::endl;
        // Goes on after a bad stage, so the report covers the whole span.
        areAllGood &= verdict.isGood;
    }
    return areAllGood;
}

}  // namespace vermel
