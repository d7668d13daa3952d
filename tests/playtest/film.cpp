/*
 * Plays a stage once to learn its length, then again with the same setup to save pictures of its
 * last seconds. A play that does not end in a clear is refused before the second run.
 */
#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "playtest/level_reports.h"

namespace vermel {

void Film::Write(const LevelPlay& play, const std::string& folder) const {
    constexpr int FRAMES_A_SECOND = 60;

    // The same seed gives the same play, so the first tells when the second ends.
    const LevelPlay::Result rehearsal = play.Run();
    if (rehearsal.outcome != LevelPlay::Outcome::Clear)
        throw Error(fmt::format("stage {} was not cleared", play.stage));

    // Of 600 frames, 4 seconds leave frame 360 as the first. A play shorter than that gives a
    // negative number and is filmed whole.
    const int firstFrame = rehearsal.frames - int(seconds * FRAMES_A_SECOND);
    int pictures = 0;
    play.Run([&](int frame) {
        if (frame < firstFrame || frame % (FRAMES_A_SECOND / PICTURES_A_SECOND) != 0) return;
        const std::string file = fmt::format("{}/{:04}.png", folder, ++pictures);
        if (!WriteFileAtomically(file, Graphics::Capture({.scale = scale}).EncodePng(false)))
            throw Error("cannot write " + file);
    });
}

}  // namespace vermel
