#pragma once

// What the menus know of the draw mode, which stands on them.

namespace vermel {

constexpr int DRAW_MODE_STAGE_COUNT = 130;
constexpr const char* DRAW_MODE_UNLOCKED_STAGE_KEY = "YVM_Unlocked_stage";

/// The running level of the draw mode.
class DrawModeLevel {
public:
    virtual void GameEnd(bool isClear) = 0;

protected:
    ~DrawModeLevel() = default;
};

}  // namespace vermel
