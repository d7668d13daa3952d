/*
 * Unfolds a chain of steps that spend one shared contact budget. A contact on a step charges the
 * budget and lets the next step glide down below it; a trigger on the last step reverses the
 * links, so the chain can unfold the other way. Once the budget is below 0, contacts are ignored
 * and gliding stops.
 */
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace vermel {

/// Draws the number of contacts that the level's `BarStep`s have to spend between them.
class BarStepManager : public Component {
public:
    static inline PerRun<int> AmountBarStepCollided;

    void OnCreated() override { *AmountBarStepCollided = Random::Range(25, 28); }
};
REGISTER_COMPONENT(BarStepManager);

/// One of a chain of steps that unfolds as it is touched, and turns round when its last step meets a trigger.
class BarStep : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("prevBarStep", PrevBarStep);
        settings.Add("nextBarStep", NextBarStep);
    }

    void OnCreated() override { Bounds = Get<Renderer>()->Bounds(); }

    void OnFrame() override {
        if (canFall && PrevBarStep && !EndBarStep())
            GlideTo(PrevBarStep->Object().Position().y - PrevBarStep->Bounds.Size().y);
    }

    void OnContactStay(const Contact&) override {
        if (!canCollision || EndBarStep()) return;
        canCollision = false;
        // A step without a predecessor costs nothing. The charge comes before Fall(), which tests
        // the reduced budget. From 25, the 26th charge gives -1 and ends the unfolding.
        if (PrevBarStep) --Budget();
        if (NextBarStep) NextBarStep->Fall();
    }

    void OnTriggerEnter(Collider&) override {
        if (!NextBarStep) Reverse();
    }

    void Fall() {
        const bool mayBalk = Object().Name() == "BarStep3" && Budget() == 0;
        if (!mayBalk || Random::Range(0.f, 1.f) < 0.5f) canFall = true;
    }

    void Reverse() {
        // In a chain A-B-C, C swaps first and then calls B, its old predecessor, which calls A. A
        // is left with no next step, which stops the recursion and makes it the new last step.
        std::swap(PrevBarStep, NextBarStep);
        if (NextBarStep) NextBarStep->Reverse();
        canCollision = true;
        canFall = false;
    }

    static bool EndBarStep() { return Budget() < 0; }

private:
    static constexpr float SMOOTH_TIME = 0.1f;

    static int& Budget() { return *BarStepManager::AmountBarStepCollided; }

    /// One frame of a critically damped spring.
    void GlideTo(float y) {
        constexpr float STIFFNESS = 2 / SMOOTH_TIME;
        const float gap = Object().Position().y - y;
        // From rest, with a gap of 1 and a frame of 0.02 s, drift is 0.4 and decay 0.67, so the
        // new gap is 0.94 and the step moves by -0.06.
        const float drift = (m_MoveVelocity + STIFFNESS * gap) * Time::Delta();
        const float decay = std::exp(-STIFFNESS * Time::Delta());
        m_MoveVelocity = (m_MoveVelocity - STIFFNESS * drift) * decay;
        Object().Move({0, (gap + drift) * decay - gap});
    }

    Ref<BarStep> PrevBarStep;
    Ref<BarStep> NextBarStep;
    Rect Bounds;
    bool canCollision = true;
    bool canFall = false;
    float m_MoveVelocity = 0;
};
REGISTER_COMPONENT(BarStep);

}  // namespace vermel
