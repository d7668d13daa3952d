/*
 * Moves one progress value between 0 and 1 by time, delay, style and direction, and has each
 * subclass show it as a position, angle, scale, alpha or color. A tween that drives a kinematic
 * body advances in the physics step and goes through the body; otherwise it advances per frame and
 * writes to the object or its renderers. Being enabled is what keeps it running, so finishing
 * disables it unless it replays on show.
 */
#include "engine/tween/tween_components.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace vermel {
namespace {

std::vector<Ref<Renderer>> RenderersOf(const SceneObject& object) {
    auto own = object.GetAll<Renderer>();
    return own.empty() ? object.GetAllInChildren<Renderer>() : own;
}

/// The world angle that an object would have at a local one.
float WorldAngleOf(const SceneObject& object, float localAngle) {
    const Vec2 scale = object.WorldScale() * object.LocalScale();  // Its own scale's signs cancel out.
    // Under a parent mirrored on one axis, a local turn runs the other way in the world. From
    // world 30 and local 10, local 20 gives world 40, or 20 when mirrored.
    return object.Angle() + (localAngle - object.LocalAngle()) * (scale.x * scale.y < 0 ? -1 : 1);
}

}  // namespace

void TweenComponent::Describe(Settings& settings) {
    settings.Add("duration", duration);
    settings.Add("delay", delay);
    settings.Add("ease", ease);
    settings.Add("style", style);
    settings.Add("ignoreTimeScale", ignoreTimeScale);
    settings.Add("replayOnShow", replayOnShow);
    settings.Add("onFinished", onFinished);
}

void TweenComponent::Expose(Operations& operations) {
    operations.Add("PlayForward", this, &TweenComponent::PlayForward);
    operations.Add("PlayReverse", this, &TweenComponent::PlayReverse);
    operations.Add("Replay", this, &TweenComponent::Replay);
}

void TweenComponent::OnEnabled() {
    if (replayOnShow) Show(Eased(ease, _progress));
}

void TweenComponent::OnDisabled() {
    // Only deactivating the object rewinds; disabling just the component keeps its progress.
    if (!replayOnShow || Object().IsActive()) return;
    _progress = _waited = 0;
    _isReversed = false;
}

void TweenComponent::OnPhysicsStep() {
    if (!MovedBody()) return;
    _isStepping = true;
    Advance(Time::FixedStep());
    _isStepping = false;
}

void TweenComponent::OnFrame() {
    if (!MovedBody()) Advance(ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta());
}

void TweenComponent::PlayForward() {
    // Neither progress nor the time waited is reset, so a tween reversed midway turns back from
    // where it is.
    _isReversed = false;
    SetEnabled(true);
}

void TweenComponent::PlayReverse() {
    _isReversed = true;
    SetEnabled(true);
}

void TweenComponent::ResetToBeginning() {
    _progress = _waited = 0;
    Show(0);
}

void TweenComponent::Replay() {
    ResetToBeginning();
    PlayForward();
}

Ref<Rigidbody> TweenComponent::KinematicBody() const {
    const auto body = Get<Rigidbody>();
    return body && body->Type() == BodyType::Kinematic && duration > 0 && !ignoreTimeScale ? body : nullptr;
}

void TweenComponent::Advance(float seconds) {
    const float end = _isReversed ? 0 : 1;
    // A finished one stays enabled here, and would otherwise run onFinished on each advance. The
    // comparison can be exact because Clamp01 has left progress at 0 or 1.
    if (replayOnShow && style == Style::Once && _progress == end) return;
    // The time waited keeps growing, so the delay comes once and not before each loop.
    if ((_waited += seconds) < delay) return;

    _progress = duration > 0 ? _progress + (_isReversed ? -seconds : seconds) / duration : end;
    const bool isPastEnd = _isReversed ? _progress <= 0 : _progress >= 1;
    // Keeps the overshoot: 1.2 becomes 0.2, and in reverse -0.2 becomes 0.8.
    if (isPastEnd && style == Style::Loop) _progress -= std::floor(_progress);
    if (isPastEnd && style == Style::PingPong) {
        // Reflects at the end that was passed: 1.2 becomes 0.8, and -0.2 becomes 0.2. A step
        // longer than a whole duration can still overshoot, hence the clamp below.
        _progress = 2 * end - _progress;
        _isReversed = !_isReversed;
    }
    _progress = Clamp01(_progress);
    Show(Eased(ease, _progress));

    if (!isPastEnd || style != Style::Once) return;
    // One that replays stays enabled, to hear of its object's next activation.
    if (!replayOnShow) SetEnabled(false);
    // Runs after disabling, so that a handler may call Replay without being switched off again.
    onFinished.Run();
    OnFinished.Raise();
}

Ref<Rigidbody> PositionTween::MovedBody() const {
    return KinematicBody();
}

void PositionTween::Show(float progress) {
    const Vec2 position = Lerp(from, to, progress);
    const auto parent = Object().Parent();
    // `from` and `to` are local to the parent, but the body is moved in world space.
    if (_isStepping)
        Get<Rigidbody>()->MovePosition(parent ? parent->ToWorld(position) : position);
    else
        Object().SetLocalPosition(position);
}

Ref<Rigidbody> RotationTween::MovedBody() const {
    return KinematicBody();
}

void RotationTween::Show(float progress) {
    const float angle = Lerp(from, to, progress);
    if (_isStepping)
        Get<Rigidbody>()->MoveRotation(WorldAngleOf(Object(), angle));
    else
        Object().SetLocalAngle(angle);
}

void ScaleTween::Show(float progress) {
    Object().SetLocalScale(Lerp(from, to, progress));
}

float AlphaTween::Current(const SceneObject& object) {
    return ColorTween::Current(object).a;
}

void AlphaTween::Show(float progress) {
    for (const auto& renderer : RenderersOf(Object())) renderer->SetAlpha(Lerp(from, to, progress));
}

Color ColorTween::Current(const SceneObject& object) {
    const auto renderer = object.GetInChildren<Renderer>();
    return renderer ? renderer->GetColor() : Color();
}

void ColorTween::Show(float progress) {
    for (const auto& renderer : RenderersOf(Object())) renderer->SetColor(Lerp(from, to, progress));
}

REGISTER_COMPONENT(PositionTween);
REGISTER_COMPONENT(RotationTween);
REGISTER_COMPONENT(ScaleTween);
REGISTER_COMPONENT(AlphaTween);
REGISTER_COMPONENT(ColorTween);

}  // namespace vermel
