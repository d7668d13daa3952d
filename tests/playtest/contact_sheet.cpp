/*
 * Plays each stage twice from the same setup: the first run tells how long the play lasts, the
 * second is photographed at moments spread over that length. The pictures go into one sheet, which
 * gets its size from the first picture, so all of them must be equally large. The file is written
 * after the last stage.
 */
#include "engine/core/error.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "playtest/bot/sight.h"
#include "playtest/level_reports.h"

namespace vermel {
namespace {

constexpr int PICTURES_A_ROW = 8;
constexpr int FRAMES_OF_A_STALL = 600;
constexpr int GAP = 4;
constexpr int FIRST_FRAME = 20;
constexpr int FRAMES_BEFORE_END = 10;

/// From early in the play to just before its end, closer together towards the end, where most happens.
int FrameOf(int moment, int moments, int frames) {
    const float left = moments > 1 ? 1 - float(moment) / float(moments - 1) : 0;
    // With 4 moments and 600 frames, `last` is 590 and the moments fall on frames 20, 304, 502 and
    // 590.
    const int last = std::max(frames - FRAMES_BEFORE_END, FIRST_FRAME + moments);
    // The second bound leaves a frame for each moment still to come. With 4 moments and `last` at
    // 24, the third would share frame 24 with the fourth, and is held to 23.
    return std::min(last - int(std::pow(left, 1.7f) * float(last - FIRST_FRAME)), last - (moments - 1 - moment));
}

// Copies row by row without clipping, so the picture must fit into the sheet at this place.
void Paste(Image& sheet, const Image& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(&picture.pixels[4 * std::size_t(y) * picture.width], 4 * picture.width,
                    &sheet.pixels[4 * (std::size_t(top + y) * sheet.width + left)]);
}

void MarkDot(Image& picture, Vec2 pixel) {
    // Screen pixels count up from the bottom, image rows down from the top: in a picture 100 high,
    // y 0 is row 99.
    const int x = int(pixel.x), y = picture.height - 1 - int(pixel.y);
    // The dot is two pixels wide and high, and is left out if part of it would fall outside.
    if (x < 0 || y < 0 || x + 1 >= picture.width || y + 1 >= picture.height) return;
    for (const int offset : {0, 1, picture.width, picture.width + 1})
        std::ranges::copy(std::array<std::uint8_t, 3>{229, 40, 40},
                          &picture.pixels[4 * (std::size_t(y) * picture.width + x + offset)]);
}

}  // namespace

void ContactSheet::Write(const LevelPlay& setUp, Span stages, const std::string& file) const {
    const int count = stages.last - stages.first + 1;
    // With 4 moments two levels share a row; with more than 8 the division gives 0, which is
    // raised to 1.
    const int levelsARow = std::clamp(PICTURES_A_ROW / moments, 1, count);
    Image sheet;

    for (int index = 0; index < count; ++index) {
        LevelPlay play = setUp;
        play.stage = stages.first + index;
        // The same seed gives the same play, so the first tells when the moments of the second are.
        // Of a play that never ends, only the beginning is worth seeing.
        const LevelPlay::Result first = play.Run();
        const int frames =
            first.outcome == LevelPlay::Outcome::Timeout ? std::min(first.frames, FRAMES_OF_A_STALL) : first.frames;
        std::vector<Vec2> trail;
        int moment = 0;
        play.Run([&](int frame) {
            for (const Sight::Strand& strand : Sight::Take({}).strands)
                if (strand.isReal) trail.push_back(Camera::Main()->WorldToScreen(strand.position) * scale);
            if (moment == moments || frame < FrameOf(moment, moments, frames)) return;

            Image picture = Graphics::Capture({.scale = scale, .marks = marks});
            if (moment + 1 == moments)
                for (const Vec2& dot : trail) MarkDot(picture, dot);
            const int levelWidth = moments * (picture.width + GAP) + 3 * GAP;
            if (sheet.pixels.empty()) {
                sheet.width = levelsARow * levelWidth;
                // Rounds up to whole rows: 5 levels at 2 a row need 3.
                sheet.height = (count + levelsARow - 1) / levelsARow * (picture.height + 3 * GAP);
                sheet.pixels.resize(4 * std::size_t(sheet.width) * sheet.height, 40);
            }
            // `moment` advances only here, after the test for the last picture above has used it.
            Paste(sheet, picture, index % levelsARow * levelWidth + moment++ * (picture.width + GAP),
                  index / levelsARow * (picture.height + 3 * GAP));
        });
    }
    if (sheet.pixels.empty() || !WriteFileAtomically(file, sheet.EncodePng(false)))
        throw Error("no sheet was written to " + file);
}

}  // namespace vermel
