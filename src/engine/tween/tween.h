#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/path.h"

namespace vermel {

class Renderer;
class Rigidbody;

enum class Loop { Restart, Yoyo, Incremental };

/// A value that changes over time. It plays from the moment it is made, in scaled time and easing out quadratically,
/// reads its start value when it begins, and dies with its target. The `Tween` itself is only a handle, and may be
/// dropped.
///
///     Tween::MoveTo(lid, {0, 2}, 0.5f).With(Ease::Linear).Loops(FOREVER, Loop::Yoyo);
///     Sequence(*this).Wait(1).Add(Tween::ScaleTo(lid, 0, 0.2f)).Call([this] { Open(); });
class Tween {
public:
    static constexpr int FOREVER = -1;

    /// Shows a motion at its eased progress.
    using Apply = std::function<void(float progress)>;
    /// Any motion: `begin` runs once, when it starts.
    static Tween Of(const Tracked& target, float seconds, std::function<Apply()> begin);
    static Tween Value(const Tracked& target, float from, float to, float seconds,
                       const std::function<void(float)>& set);

    static Tween MoveTo(SceneObject& object, Vec2 position, float seconds);
    static Tween MoveXTo(SceneObject& object, float x, float seconds);
    static Tween MoveYTo(SceneObject& object, float y, float seconds);
    static Tween LocalMoveTo(SceneObject& object, Vec2 position, float seconds);
    static Tween LocalMoveXTo(SceneObject& object, float x, float seconds);
    static Tween LocalMoveYTo(SceneObject& object, float y, float seconds);
    /// By kinematic moves, so that the body carries and pushes what it touches.
    static Tween MoveBodyTo(Rigidbody& body, Vec2 position, float seconds);
    /// In hops of `height`. Its ease times the whole flight, the hops with it.
    static Tween JumpTo(SceneObject& object, Vec2 position, float height, int hops, float seconds);
    static Tween LocalJumpTo(SceneObject& object, Vec2 position, float height, int hops, float seconds);
    /// From where the object is, through the points.
    static Tween Follow(SceneObject& object, std::vector<Vec2> points, PathKind kind, float seconds);
    static Tween LocalFollow(SceneObject& object, std::vector<Vec2> points, PathKind kind, float seconds);
    /// `vibrato` jolts a second, fading out, around where the object is.
    static Tween Shake(SceneObject& object, Vec2 strength, int vibrato, float seconds);

    // The shorter way round.
    static Tween RotateTo(SceneObject& object, float degrees, float seconds);
    static Tween LocalRotateTo(SceneObject& object, float degrees, float seconds);
    static Tween LocalRotateTo(SceneObject& object, Vec3 eulerAngles, float seconds);
    /// Any number of turns.
    static Tween RotateBy(SceneObject& object, float degrees, float seconds);

    static Tween ScaleTo(SceneObject& object, Vec2 scale, float seconds);
    static Tween ScaleTo(SceneObject& object, float scale, float seconds) {
        return ScaleTo(object, Vec2(scale), seconds);
    }
    static Tween FadeTo(Renderer& renderer, float alpha, float seconds);
    /// The alpha of its material's tint, which multiplies its own.
    static Tween FadeMaterialTo(Renderer& renderer, float alpha, float seconds);
    static Tween ColorTo(Renderer& renderer, Color color, float seconds);

    Tween& With(Ease ease);
    Tween& Loops(int count, Loop kind = Loop::Restart);
    Tween& Delayed(float seconds);
    /// Goes on through pauses and slow motion. In a sequence, the sequence decides.
    Tween& Unscaled();
    /// Runs after the last loop, unless the tween was killed. What it captures must live as long as the target.
    Tween& Then(std::function<void()> action);

    bool IsPlaying() const;
    /// Stops it where it is.
    void Kill();
    static void KillAll(const Tracked& target);
    /// Every tween and sequence that runs.
    static void KillAll();

    /// The frame loop's side.
    static void AdvanceAll();

    struct Timeline;

protected:
    static std::shared_ptr<Timeline> Play(const Tracked& target);

    std::shared_ptr<Timeline> _timeline;

private:
    friend class Sequence;
};

/// Tweens, waits and calls, one after another. It dies with its owner, and passes over a tween whose target is gone.
class Sequence : public Tween {
public:
    explicit Sequence(const Tracked& owner);

    Sequence& Add(const Tween& tween);
    /// Starts together with the tween added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Wait(float seconds);
    Sequence& Call(std::function<void()> action);
};

}  // namespace vermel
