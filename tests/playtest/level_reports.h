#pragma once

#include <iosfwd>
#include <optional>

#include "playtest/level_play.h"

namespace vermel {

/// Both ends included.
struct Span {
    /// From "3-7" or "3"; throws for anything else.
    static Span Parse(const std::string& text);

    int first = 1;
    int last = 1;
};

/// Plays every stage with every seed, in `jobs` processes. A play that crashes counts as an error.
struct LevelSurvey {
    /// Prints a line a play. False when one ended in an error.
    bool PrintPlays(std::ostream& out) const;
    /// Plays each level in every way that the rules for a good level name, prints a line a level, and tells whether all
    /// are fair and none is free. Stages without a file are passed over.
    bool Judge(std::ostream& out) const;

    LevelPlay play;
    Span stages;
    Span seeds{1, 10};
    int jobs = 1;
};

/// A contact sheet: moments of one play of each stage, the last with the way that the real strands took.
struct ContactSheet {
    void Write(const LevelPlay& play, Span stages, const std::string& file) const;

    int moments = 4;
    float scale = 0.28f;
    bool marks = false;
};

/// The end of one play as numbered pictures, 0001.png and on, from which to make a video.
struct Film {
    static constexpr int PICTURES_A_SECOND = 30;

    void Write(const LevelPlay& play, const std::string& folder) const;

    float seconds = 4;
    float scale = 0.5f;
};

/// Prints a line a stage: the time to load, the time to simulate a frame, and the most draw calls of a frame. With
/// `seeds`, a play with each seed, of which the middle figures are given; else one play with the setup's seed.
void PrintBench(LevelPlay play, Span stages, std::optional<Span> seeds, std::ostream& out);

/// Writes a picture of each draw-mode stage as it starts.
void WriteThumbnails(LevelPlay play, Span stages, const std::string& folder);

}  // namespace vermel
