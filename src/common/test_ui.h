#pragma once

#include "engine/core/component.h"
#include "engine/render/overlay.h"

namespace vermel {

/// The base of the developer panels, which are laid out on a reference screen and stretched over the real one.
class TestUI : public Component {
public:
    static constexpr Vec2 SCREEN_SIZE{640, 1136};

    void OnOverlayDraw(Overlay& overlay) override;

protected:
    virtual void UpdateGUI(Overlay&) {}

    TextStyle _labelStyle{
        .size = 40, .color = Color::Hex(0x000000), .align = TextAlign::Left, .wrapWidth = SCREEN_SIZE.x};
    TextStyle _buttonStyle{.size = 30};
};

}  // namespace vermel
