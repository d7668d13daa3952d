#pragma once

#include "engine/core/component.h"
#include "engine/tween/ease.h"

namespace vermel {

class Rigidbody;

/// A tween that a scene sets up, on a widget or a level object. It plays while it is enabled, and one that plays once
/// disables itself at its end.
class TweenComponent : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    // From where it is.
    void PlayForward();
    void PlayReverse();
    /// Shows its start, and has its delay to wait again.
    void ResetToBeginning();
    void Replay();

    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    Style style = Style::Once;
    bool ignoreTimeScale = false;
    /// Plays from the start each time its object is activated, as a popup's entrance does.
    bool replayOnShow = false;
    Actions onFinished;
    Event<> OnFinished;

protected:
    virtual void Show(float progress) = 0;
    /// The body to move step by step in place of the object, so that it carries and pushes what it touches.
    virtual Ref<Rigidbody> MovedBody() const { return {}; }
    Ref<Rigidbody> KinematicBody() const;

    bool _isStepping = false;

private:
    void Advance(float seconds);

    float _progress = 0;
    float _waited = 0;
    bool _isReversed = false;
};

/// `Self::Current` reads the value from an object.
template <class Self, class Value>
class ValueTween : public TweenComponent {
public:
    /// Plays the object's tween of this kind, added if need be, once from the present value. Without a duration the
    /// value is set at once.
    static Ref<Self> Begin(SceneObject& object, float seconds, Value target) {
        const Ref<Self> tween = object.Get<Self>() ? object.Get<Self>() : object.Add<Self>();
        tween->from = seconds > 0 ? Self::Current(object) : target;
        tween->to = target;
        tween->duration = seconds;
        tween->delay = 0;
        tween->style = Style::Once;
        tween->Replay();
        return tween;
    }

    void Describe(Settings& settings) override {
        TweenComponent::Describe(settings);
        settings.Add("from", from);
        settings.Add("to", to);
    }

    Value from{};
    Value to{};
};

/// The local position.
class PositionTween : public ValueTween<PositionTween, Vec2> {
public:
    static Vec2 Current(const SceneObject& object) { return object.LocalPosition(); }

private:
    void Show(float progress) override;
    Ref<Rigidbody> MovedBody() const override;
};

/// The local angle, through any number of turns.
class RotationTween : public ValueTween<RotationTween, float> {
public:
    static float Current(const SceneObject& object) { return object.LocalAngle(); }

private:
    void Show(float progress) override;
    Ref<Rigidbody> MovedBody() const override;
};

class ScaleTween : public ValueTween<ScaleTween, Vec2> {
public:
    static Vec2 Current(const SceneObject& object) { return object.LocalScale(); }

private:
    void Show(float progress) override;
};

/// The alpha of the object's renderer, which for a panel is that of its group; without one, of all renderers below it.
class AlphaTween : public ValueTween<AlphaTween, float> {
public:
    static float Current(const SceneObject& object);

private:
    void Show(float progress) override;
};

class ColorTween : public ValueTween<ColorTween, Color> {
public:
    static Color Current(const SceneObject& object);

private:
    void Show(float progress) override;
};

}  // namespace vermel
