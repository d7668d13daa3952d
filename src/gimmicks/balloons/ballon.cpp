/*
 * Hangs a strand from a balloon, lets the two drift, and bursts the balloon by height or on
 * request. Init sets the look and hands the strand to the base class, after which OnFrame moves
 * the balloon and checks its height. Holding a strand is the state the rest depends on: once
 * DisconnectUdon clears it, drifting, height checks and further bursts stop.
 */
#include "gimmicks/balloons/ballon.h"

#include "common/type_data.h"

namespace vermel {
namespace {

constexpr float BURST_SECONDS = 0.07f;

}  // namespace

void Ballon::Describe(Settings& settings) {
    settings.Require("ballonImage", _ballonImage);
    settings.Require("orengeBallonSprite", _orengeBallonSprite);
    settings.Require("purpleBallonSprite", _purpleBallonSprite);
    settings.Require("yellowBallonSprite", _yellowBallonSprite);
    settings.Require("orengeBurst", _orengeBurst);
    settings.Require("purpleBurst", _purpleBurst);
    settings.Require("yellowBurst", _yellowBurst);
}

void Ballon::OnFrame() {
    DriftingCarrier::OnFrame();
    if (IsDrifting()) BurstIfNeeded();
}

void Ballon::Init(Ref<SceneObject> udon, BallonColor color, Vec2 velocity, float crosscutLine, Vec2 burstBorder) {
    using Colors = TypeData<BallonColor>;
    // Draws again for as long as the draw itself yields RandomColor.
    _color = color;
    while (_color == BallonColor::RandomColor) _color = Colors::NoToType(Random::Range(0, Colors::GetTypeNum()));
    _ballonImage->SetSprite(ByColor(_orengeBallonSprite, _purpleBallonSprite, _yellowBallonSprite));
    _burstBorder = burstBorder;
    Carry(udon, velocity, crosscutLine);
}

void Ballon::SetBallonImageOrder(int layer, int order) {
    _ballonImage->SetSortingLayer("Udon");
    _ballonImage->Object().SetLayer(layer);
    _ballonImage->SetSortingOrder(order);
}

void Ballon::DisconnectUdon() {
    if (!_udon) return;
    // Must come before _udon is cleared, since the pin is found through it.
    Unpin();
    _udon->SetParent(Object().Parent());
    _udon = {};
}

void Ballon::BallonExplosive() {
    if (!_udon) return;
    Burst();
    _ballonImage->Object().SetActive(false);
}

void Ballon::BurstIfNeeded() {
    const Vec2 position = Object().Position();
    // With a border of {2, 5}, a balloon at (-1.5, 5) bursts, while one at (3, 6) drifts on.
    if (std::abs(position.x) <= _burstBorder.x && position.y >= _burstBorder.y) Burst();
}

void Ballon::Burst() {
    DisconnectUdon();
    HideImage();
    const auto effect = Instantiate(ByColor(_orengeBurst, _purpleBurst, _yellowBurst), Object());
    effect->SetPosition(_ballonImage->Object().Position());
    effect->SetActive(true);
    // The effect is a child of the balloon, so the balloon stays this long for it to show.
    After(BURST_SECONDS, [this] { DestroySelf(); });
}

REGISTER_COMPONENT(Ballon);

}  // namespace vermel
