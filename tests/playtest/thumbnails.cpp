/*
 * Enters each stage of a span that has a level file, captures a square of its scene without the
 * interface, and writes it as a PNG under the name the game's thumbnails use.
 */
#include "drawmode/thumbnails.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "engine/ui/ui_root.h"
#include "playtest/level_reports.h"

namespace vermel {

void WriteThumbnails(LevelPlay play, Span stages, const std::string& folder) {
    constexpr float SIDE_IN_PIXELS = 300;
    const Rect shown = Rect::Around({0, -0.4f}, {8, 8});
    play.mode = CommonDefine::GameMode::ILoveVermel;
    play.setup.device.width = 1000;  // Wide enough for the square.
    for (play.stage = stages.first; play.stage <= stages.last; ++play.stage) {
        // Gaps in the span are passed over without starting a game.
        if (!play.HasLevelFile()) continue;
        Player player(play.setup);
        play.Enter(player);
        player.Pass(0.3f);
        FindFirst<UiRoot>()->Object().SetActive(false);
        const Rect area = Camera::Main()->WorldToScreen().Bounds(shown);
        // The scale makes the picture 300 pixels wide: an area 600 pixels wide is captured at 0.5.
        const Image picture = Graphics::Capture({.area = area, .scale = SIDE_IN_PIXELS / area.Size().x});
        if (!WriteFileAtomically(folder + "/" + Thumbnails::FileName(play.stage), picture.EncodePng(false)))
            throw Error("cannot write to " + folder);
    }
}

}  // namespace vermel
