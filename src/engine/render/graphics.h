#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"

namespace vermel {

class Gpu;
class Renderer;

/// Draws frames: the world through the main camera, then the UI, then the overlay.
class Graphics {
public:
    struct CaptureOptions {
        /// In screen pixels from the lower left; the whole screen without it.
        std::optional<Rect> area;
        /// Picture pixels for each screen pixel.
        float scale = 1;
        /// Adds colliders and authoring marks.
        bool marks = false;
    };

    /// The screen as it would be drawn now, with or without a window.
    static Image Capture(const CaptureOptions& options);
    /// The running renderers of the world in the order in which they are drawn, from back to front.
    static std::vector<Renderer*> WorldOrder();
    /// How many batches the last frame or capture took.
    static int DrawCalls();

    /// The window's side: draws the screen into a rectangle of its pixels, counted from the top left.
    static void DrawFrame(Gpu& gpu, const Rect& viewport);
};

}  // namespace vermel
