#pragma once

#include <optional>

#include "engine/render/sprite.h"

namespace vermel {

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
    /// How many batches the last frame or capture took.
    static int DrawCalls();
};

}  // namespace vermel
