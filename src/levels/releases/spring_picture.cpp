#include "engine/core/component.h"

namespace vermel {

/// Shows this object's spring: stretches a picture along its x axis to a point, and hides it when the spring tears.
class SpringPicture : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("picture", _picture);
        settings.Require("end", _end);
    }

    void OnLateFrame() override {
        const Vec2 span = _end->Position() - _picture->Position();
        _picture->SetAngle(AngleOf(span));
        _picture->SetLocalScale({Length(span) / PICTURE_LENGTH, 1});
    }

    void OnJointBreak(Joint&) override { _picture->SetActive(false); }

private:
    static constexpr float PICTURE_LENGTH = 3;

    Ref<SceneObject> _picture;
    Ref<SceneObject> _end;
};
REGISTER_COMPONENT(SpringPicture);

}  // namespace vermel
