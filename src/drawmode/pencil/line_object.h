#pragma once

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"

namespace vermel {

/// One stroke: a line while it is drawn, and one rigid body from when the finger lifts. It stands at the world's origin
/// until then, so its points are the same in both spaces.
class LineObject : public Component {
public:
    void Describe(Settings& settings) override;
    void OnCreated() override;

    const std::vector<Vec2>& Points() const { return myLineRender->Points(); }

    void Reset();
    /// Draws on to a point. Returns the ink that this used.
    float DrawStep(Vec2 inputPosition);
    /// Makes it fall. A stroke of a single point is destroyed instead.
    void ActiveLine();

    void UseHintMaterial(bool useHintMaterial);
    /// Lets queries find the line while it stays where it is.
    void EnableColliderForCheckTouchOver();
    void DisableCollider() { myEdgeCollider->SetEnabled(false); }

    bool isLineForHint = false;

private:
    Ref<LineRenderer> myLineRender;
    Ref<Rigidbody> myBody;
    Ref<EdgeCollider> myEdgeCollider;
    /// On an inactive child: each point of a falling stroke gets an active copy of it.
    Ref<CircleCollider> myCircleCollider;
    float _density = 1;
    Vec2 _lastPosition;
};

}  // namespace vermel
