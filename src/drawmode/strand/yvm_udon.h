#pragma once

#include "play/strand/udon.h"

namespace vermel {

/// The draw mode's strands and spawners run as a decoration of the title, without a level around them.
bool IsTitleAnimation();

/// A strand of the draw mode.
class YVMUdon : public Udon {
public:
    void OnCreated() override;

    void SetUdonKinematic(bool value) { value ? Pause() : Resume(); }
    /// A tip's report.
    void CollisionEnter(SceneObject& target);

protected:
    const char* GrayBody() const override { return "Udon/Sprite/ball_2"; }
    void ReportCaught() override;
    void ReportLost() override;

private:
    Ref<SceneObject> _lastCollisionObject;
};

}  // namespace vermel
