#pragma once

#include "app/singleton_component.h"

namespace vermel {

class Label;
class Picture;
class ProgressBar;

/// The ink gauge: how much of the level's budget is left, and the stars that a clear earns with that.
class PenProgress : public SingletonComponent<PenProgress> {
public:
    static constexpr int PERCENT_FOR_THREE_STARS = 66;
    static constexpr int PERCENT_FOR_TWO_STARS = 33;

    void Describe(Settings& settings) override;
    void OnStarted() override { Show(0); }
    void OnLateFrame() override;

    void SetStageNoLabel(int stageNo);
    float MaxInk() const { return _maxInk; }
    void SetMaxInk(float inkValue) { _maxInk = inkValue; }
    int GetPercentage() const { return _percent; }

    int starGet = 3;

private:
    void Show(float usedInk);

    Ref<ProgressBar> penFull;
    Ref<Label> penPercentText;
    Ref<Picture> starSprite;
    Ref<Label> _stageNoLabel;
    float _maxInk = 14;
    int _percent = 100;
};

}  // namespace vermel
