/*
 * Drives the ink gauge from PencilManager's usedInk. Once the stage has loaded, each late frame of
 * a running stroke redraws the bar, the percentage and the stars; between strokes the last result
 * stays in starGet and GetPercentage.
 */
#include "drawmode/pencil/pen_progress.h"

#include <fmt/core.h>

#include "drawmode/level/yvm_game_manager.h"
#include "drawmode/pencil/pencil_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/progress_bar.h"

namespace vermel {

void PenProgress::Describe(Settings& settings) {
    settings.Require("penFull", penFull);
    settings.Require("penPercentText", penPercentText);
    settings.Require("starSprite", starSprite);
    settings.Require("stageNoLabel", _stageNoLabel);
}

void PenProgress::OnLateFrame() {
    if (YVMGameManager::Instance()->loadStageDone && !PencilManager::Instance()->isDrawFinished)
        Show(PencilManager::Instance()->usedInk);
}

void PenProgress::SetStageNoLabel(int stageNo) {
    _stageNoLabel->SetText(fmt::format("{:02}", stageNo));
}

void PenProgress::Show(float usedInk) {
    penFull->SetValue(1 - usedInk / _maxInk);
    _percent = int(penFull->Value() * 100);
    // The thresholds belong to the higher rank: exactly 66 still gives three stars. With 7 of 14
    // ink used, a bar that holds 0.5 gives 50%, so two stars.
    starGet = _percent >= PERCENT_FOR_THREE_STARS ? 3 : _percent >= PERCENT_FOR_TWO_STARS ? 2 : 1;
    penPercentText->SetText(fmt::format("{}%", _percent));
    starSprite->SetSpriteName(fmt::format("Draw/gauge_star_{}", starGet));
}

REGISTER_COMPONENT(PenProgress);

}  // namespace vermel
