/*
 * Builds the ready-made motions as nested functions: the outer one runs when a tween starts and
 * captures the start value, the inner one writes the value for a given progress. Position and
 * scale motions share a helper that takes a getter and setter pair, so their world and local
 * versions differ only in that pair. Targets are captured by reference, which relies on the
 * timeline calling neither function once its target is dead.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace vermel {
namespace {

/// How to read and write one of an object's vectors.
struct Property {
    Vec2 (Transform::*get)() const;
    void (Transform::*set)(Vec2);
};
constexpr Property POSITION{&Transform::Position, &Transform::SetPosition};
constexpr Property LOCAL_POSITION{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property SCALE{&Transform::LocalScale, &Transform::SetLocalScale};

/// `plan(start)` gives the value by progress.
template <class Plan>
Tween Animate(SceneObject& object, Property property, float seconds, Plan plan) {
    // The getter runs inside the outer function, so a delayed or sequenced tween starts from where
    // the object is when its turn comes, not from where it was when the tween was made.
    return Tween::Of(object, seconds, [&object, property, plan] {
        return [&object, property, valueAt = plan((object.*property.get)())](float t) {
            (object.*property.set)(valueAt(t));
        };
    });
}

Tween Straight(SceneObject& object, Property property, Vec2 to, float seconds) {
    return Animate(object, property, seconds, [to](Vec2 from) { return [=](float t) { return Lerp(from, to, t); }; });
}

/// Leaves the other axis to whoever else moves it.
Tween OneAxis(SceneObject& object, Property property, int axis, float to, float seconds) {
    return Animate(object, property, seconds, [=, &object](Vec2 from) {
        return [=, &object](float t) {
            // Reads the vector afresh on each call and replaces one component, so MoveXTo and
            // MoveYTo can run on one object together. Reusing the start vector for both axes would
            // undo the other's motion.
            Vec2 value = (object.*property.get)();
            value[axis] = Lerp(from[axis], to, t);
            return value;
        };
    });
}

Tween Jump(SceneObject& object, Property property, Vec2 to, float height, int hops, float seconds) {
    const auto plan = [=](Vec2 from) {
        return [=](float t) {
            // The fraction of the current hop; its parabola peaks halfway. With 2 hops and height
            // 3, t = 0.25 gives hop 0.5 and a lift of 4 * 3 * 0.5 * 0.5 = 3. At t = 1 the fraction
            // is 0, so the object lands on the target.
            const float hop = std::fmod(t * float(std::max(hops, 1)), 1.f);
            return Lerp(from, to, t) + Vec2(0, 4 * height * hop * (1 - hop));
        };
    };
    return Animate(object, property, seconds, plan);
}

Tween Along(SceneObject& object, Property property, std::vector<Vec2> points, PathKind kind, float seconds) {
    return Animate(object, property, seconds, [points = std::move(points), kind](Vec2 from) {
        std::vector<Vec2> through = points;
        // The start is put in front unless the list already begins there. An empty list leaves a
        // path of one point, and the object stays where it is.
        if (through.empty() || through.front() != from) through.insert(through.begin(), from);
        return [path = Path(through, kind)](float t) { return path.At(t); };
    });
}

}  // namespace

Tween Tween::Value(const Tracked& target, float from, float to, float seconds, const std::function<void(float)>& set) {
    return Of(target, seconds, [=] { return [=](float t) { set(Lerp(from, to, t)); }; });
}

Tween Tween::MoveTo(SceneObject& object, Vec2 position, float seconds) {
    return Straight(object, POSITION, position, seconds);
}
Tween Tween::MoveXTo(SceneObject& object, float x, float seconds) {
    return OneAxis(object, POSITION, 0, x, seconds);
}
Tween Tween::MoveYTo(SceneObject& object, float y, float seconds) {
    return OneAxis(object, POSITION, 1, y, seconds);
}
Tween Tween::LocalMoveTo(SceneObject& object, Vec2 position, float seconds) {
    return Straight(object, LOCAL_POSITION, position, seconds);
}
Tween Tween::LocalMoveXTo(SceneObject& object, float x, float seconds) {
    return OneAxis(object, LOCAL_POSITION, 0, x, seconds);
}
Tween Tween::LocalMoveYTo(SceneObject& object, float y, float seconds) {
    return OneAxis(object, LOCAL_POSITION, 1, y, seconds);
}
Tween Tween::ScaleTo(SceneObject& object, Vec2 scale, float seconds) {
    return Straight(object, SCALE, scale, seconds);
}

Tween Tween::MoveBodyTo(Rigidbody& body, Vec2 position, float seconds) {
    return Of(body, seconds, [&body, position] {
        return [&body, position, from = body.Position()](float t) { body.MovePosition(Lerp(from, position, t)); };
    });
}

Tween Tween::JumpTo(SceneObject& object, Vec2 position, float height, int hops, float seconds) {
    return Jump(object, POSITION, position, height, hops, seconds);
}

Tween Tween::LocalJumpTo(SceneObject& object, Vec2 position, float height, int hops, float seconds) {
    return Jump(object, LOCAL_POSITION, position, height, hops, seconds);
}

Tween Tween::Follow(SceneObject& object, std::vector<Vec2> points, PathKind kind, float seconds) {
    return Along(object, POSITION, std::move(points), kind, seconds);
}

Tween Tween::LocalFollow(SceneObject& object, std::vector<Vec2> points, PathKind kind, float seconds) {
    return Along(object, LOCAL_POSITION, std::move(points), kind, seconds);
}

Tween Tween::Shake(SceneObject& object, Vec2 strength, int vibrato, float seconds) {
    // At least 2, so that there is a stop away from home. Vibrato 10 over 0.5 seconds makes 5
    // jolts: 4 stops at strengths 1, 0.8, 0.6 and 0.4, then home.
    const int jolts = std::max(2, int(float(vibrato) * seconds));
    const auto plan = [=](Vec2 home) {
        RandomGenerator random = Random::Fork();
        std::vector<Vec2> stops{home};
        float heading = random.Range(0.f, 360.f);
        for (int i = 0; i < jolts - 1; ++i) {
            // Turns by 90 to 270 degrees, so each stop lies roughly across from the one before.
            heading += 180 + random.Range(-90.f, 90.f);
            stops.push_back(home + Direction(heading) * strength * (1 - float(i) / float(jolts)));
        }
        stops.push_back(home);
        return [stops, jolts](float t) {
            // At t = 1 the product equals the number of jolts; the clamp keeps the last leg, whose
            // fraction is then 1, so the motion ends at home.
            const int leg = std::clamp(int(t * float(jolts)), 0, jolts - 1);
            return Lerp(stops[leg], stops[leg + 1], t * float(jolts) - float(leg));
        };
    };
    // Replaces the default ease, which would squeeze the jolts together at the start and stretch
    // them at the end.
    return Animate(object, LOCAL_POSITION, seconds, plan).With(Ease::Linear);
}

Tween Tween::RotateTo(SceneObject& object, float degrees, float seconds) {
    return Of(object, seconds, [&object, degrees] {
        return [&object, degrees, from = object.Angle()](float t) {
            // Adds a signed turn to the start angle instead of interpolating to the target, so
            // that 350 to 10 degrees is a turn of 20, not of -340.
            object.SetAngle(from + DeltaAngle(from, degrees) * t);
        };
    });
}

Tween Tween::LocalRotateTo(SceneObject& object, float degrees, float seconds) {
    return LocalRotateTo(object, Vec3(Vec2(object.LocalEulerAngles()), degrees), seconds);
}

Tween Tween::LocalRotateTo(SceneObject& object, Vec3 eulerAngles, float seconds) {
    return Of(object, seconds, [&object, eulerAngles] {
        const Vec3 from(Vec2(object.LocalEulerAngles()), object.LocalAngle());
        const Vec3 turn(DeltaAngle(from.x, eulerAngles.x), DeltaAngle(from.y, eulerAngles.y),
                        DeltaAngle(from.z, eulerAngles.z));
        return [&object, from, turn](float t) { object.SetLocalEulerAngles(from + turn * t); };
    });
}

Tween Tween::RotateBy(SceneObject& object, float degrees, float seconds) {
    return Of(object, seconds, [&object, degrees] {
        // The turn is added as given, without reduction, so 720 makes two full turns.
        return [&object, degrees, from = object.LocalAngle()](float t) { object.SetLocalAngle(from + degrees * t); };
    });
}

Tween Tween::FadeTo(Renderer& renderer, float alpha, float seconds) {
    return Of(renderer, seconds, [&renderer, alpha] {
        return [&renderer, alpha, from = renderer.GetColor().a](float t) { renderer.SetAlpha(Lerp(from, alpha, t)); };
    });
}

Tween Tween::FadeMaterialTo(Renderer& renderer, float alpha, float seconds) {
    return Of(renderer, seconds, [&shown = renderer.GetMaterial().tint.a, alpha] {
        return [&shown, alpha, from = shown](float t) { shown = Lerp(from, alpha, t); };
    });
}

Tween Tween::ColorTo(Renderer& renderer, Color color, float seconds) {
    return Of(renderer, seconds, [&renderer, color] {
        return [&renderer, color, from = renderer.GetColor()](float t) { renderer.SetColor(Lerp(from, color, t)); };
    });
}

}  // namespace vermel
