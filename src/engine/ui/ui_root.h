#pragma once

#include "engine/ui/widget.h"

namespace vermel {

/// The top of a screen's widgets. Below it, positions are points from the middle of the screen, y upward, scaled so
/// that 750 x 1334 always fits. Things are drawn in file order, and a root created later lies over the earlier ones.
class UiRoot : public ScreenRoot {
public:
    /// The whole screen, in points.
    static Rect Area();
    static Affine ToScreen();

    /// A renderer as it is shown, with what the groups above it do to it.
    struct Shown {
        Renderer* renderer;
        float opacity = 1;
        /// In points.
        Rect clip;
        Affine effect;
    };
    /// Whatever shows under all roots, from the back.
    static std::vector<Shown> AllShown();

    void DrawScreen(Canvas& canvas) override;
};

}  // namespace vermel
