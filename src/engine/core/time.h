#pragma once

namespace vermel {

/// The game's clocks, in seconds. Scaled time stands still at time scale 0 and stretches in slow motion.
class Time {
public:
    static constexpr float FRAME = 1.f / 60;

    static constexpr float FixedStep() { return 0.02f; }
    /// The scaled length of this frame; during a physics step, the length of the step.
    static float Delta();
    static float UnscaledDelta();
    /// Since the start of the run.
    static double Now();
    static double UnscaledNow();
    static int FrameCount();

    static float Scale();
    /// Takes effect with the next frame, except that 0 also cancels the physics steps left in this one.
    static void SetScale(float scale);

    // The frame loop's side.
    static void BeginFrame(float unscaledSeconds);
    /// True while a physics step is due; the step lasts until the next call.
    static bool NextStep();
    /// How far this frame lies past the last physics step, as a part of a step from 0 to 1.
    static float StepFraction();
};

}  // namespace vermel
