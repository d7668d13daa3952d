/*
 * Carries strands on flying birds by moving the balloon bodies of fixing spawners in each physics
 * step. Bird works out its place from an angle that grows with time, while BirdController lets
 * tweens fly its two birds and only places the balloons beside them. A spawner may have no
 * balloon, so each use checks for one first.
 */
#include "engine/tween/tween.h"
#include "gimmicks/balloons/fixing_udon_spwan.h"

namespace vermel {

/// A bird that flies in a circle, clockwise from straight up, with the strand of a fixing spawner that rides on it.
class Bird : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("center", _center);
        settings.Add("radius", _radius);
        settings.Add("speed", _speed);
        settings.Add("startAngle", _startAngle);
        settings.Require("udonSpawn", _udonSpawn);
    }

    void OnCreated() override {
        _rad = Radians(_startAngle);
        Object().SetPosition(PointOnCircle());
        FaceAhead();
    }

    void OnPhysicsStep() override {
        _rad += _speed * Time::FixedStep();
        Get<Rigidbody>()->MovePosition(PointOnCircle());
        FaceAhead();
        if (const auto ballon = _udonSpawn->BallonBody()) ballon->MovePosition(_udonSpawn->Object().Position());
    }

private:
    // Sine goes to x and cosine to y, so angle 0 is straight up and growing angles run clockwise.
    // With a radius of 2, an angle of 30 degrees gives (1, 1.73) from the centre.
    Vec2 PointOnCircle() const { return _center->Position() + Vec2(std::sin(_rad), std::cos(_rad)) * _radius; }
    /// Its picture looks left, and is turned round while the bird is above its centre.
    void FaceAhead() {
        // A clockwise flight heads to the right while above the centre and to the left while below
        // it. The radius is part of the test because a negative one puts the bird on the opposite
        // side.
        const bool isAbove = std::cos(_rad) * _radius > 0;
        Object().SetLocalScale({isAbove ? -1.f : 1.f, Object().LocalScale().y});
    }

    Ref<SceneObject> _center;
    float _radius = 1;
    float _speed = 1;  // Radians a second.
    float _startAngle = 0;
    Ref<FixingUdonSpwan> _udonSpawn;
    float _rad = 0;
};
REGISTER_COMPONENT(Bird);

/// Two birds that fly their paths one after the other, each with a strand in its beak.
class BirdController : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("listFlyPoint1", _listFlyPoint1);
        settings.Require("listFlyPoint2", _listFlyPoint2);
        settings.Require("bird1", _bird1);
        settings.Require("bird2", _bird2);
        settings.Require("birdAnchor1", _birdAnchor1);
        settings.Require("birdAnchor2", _birdAnchor2);
        settings.Add("offset1", _offset1);
        settings.Add("offset2", _offset2);
    }

    void OnStarted() override {
        // Both paths are read here, before the first flight, so points that move later change
        // nothing. The second bird sets off after the first one's 8 seconds.
        Sequence(*this)
            .Add(Fly(*_bird1, _listFlyPoint1))
            .Call([this] {
                _bird1->SetActive(false);
                if (const auto ballon = _birdAnchor1->Ballon()) ballon->Object().SetActive(false);
            })
            .Add(Fly(*_bird2, _listFlyPoint2));
    }

    void OnPhysicsStep() override {
        // The offset is added as it is and does not turn with the bird: with the default, a bird
        // at (3, 1) has its strand held at (3.9, 1.07).
        if (const auto ballon = _birdAnchor1->BallonBody()) ballon->MovePosition(_bird1->Position() + _offset1);
        if (const auto ballon = _birdAnchor2->BallonBody()) ballon->MovePosition(_bird2->Position() + _offset2);
    }

private:
    static constexpr float FLIGHT_SECONDS = 8;

    static Tween Fly(SceneObject& bird, const std::vector<Ref<SceneObject>>& points) {
        std::vector<Vec2> path;
        path.reserve(points.size());
        for (const auto& point : points) path.push_back(point->Position());
        return Tween::Follow(bird, path, PathKind::CatmullRom, FLIGHT_SECONDS);
    }

    std::vector<Ref<SceneObject>> _listFlyPoint1;
    std::vector<Ref<SceneObject>> _listFlyPoint2;
    Ref<SceneObject> _bird1;
    Ref<SceneObject> _bird2;
    Ref<FixingUdonSpwan> _birdAnchor1;
    Ref<FixingUdonSpwan> _birdAnchor2;
    Vec2 _offset1{0.9f, 0.07f};
    Vec2 _offset2{-0.9f, 0.07f};
};
REGISTER_COMPONENT(BirdController);

}  // namespace vermel
