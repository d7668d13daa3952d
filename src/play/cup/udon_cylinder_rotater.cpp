/*
 * Turns a cup by sideways drags that arrive through the catcher's event, within limits that depend
 * on the big item. The poses of the root and its parts are recorded at creation, because the big
 * item may come when the cup is already turned and has to be applied to the upright layout.
 */
#include "common/fall_through_catcher.h"
#include "play/cup/udon_base.h"
#include "save/user_data.h"

namespace vermel {

/// A cup that a sideways drag turns about its origin instead of moving it.
class UdonCylinderRotater : public UdonBase {
public:
    void Describe(Settings& settings) override {
        UdonBase::Describe(settings);
        settings.Add("speed", _speed);
        settings.AddRange("minAngle", _minAngle, "maxAngle", _maxAngle);
        settings.AddRange("minAngleBig", _minAngleBig, "maxAngleBig", _maxAngleBig);
    }

    // Recording must happen here, since enabling can apply an owned big item at once. The two
    // lists run in parallel: entry i of one belongs to entry i of the other.
    void OnCreated() override {
        UdonBase::OnCreated();
        SimpleCylinderRootTranform = SimpleTranform::Of(Object());
        Cylinders = Parts();
        for (const auto& part : Cylinders) SimpleCylinderTranforms.push_back(SimpleTranform::Of(*part));
    }

    void OnEnabled() override {
        UdonBase::OnEnabled();
        // The base must have run by now, as it fetches the body. A kinematic body ignores forces,
        // so it turns by MoveRotation alone.
        _rigidbody2D->SetType(BodyType::Kinematic);
        _rigidbody2D->SetConstraints({.freezeX = true, .freezeY = true});
        FallThroughCatcher::Instance()->onDrag.Add(this, &UdonCylinderRotater::OnDrag);
    }

    void OnDisabled() override {
        UdonBase::OnDisabled();
        // The catcher may be gone already when the level screen and its level unload together.
        if (const auto catcher = FallThroughCatcher::Instance()) catcher->onDrag.Remove(this);
    }

    // With the default speed, a drag of 50 pixels to the right turns the cup by -10 degrees, or by
    // -30 with the slow item, before the limits apply.
    void OnDrag(Vec2 delta) {
        const float angle =
            _rigidbody2D->Angle() - _speed * delta.x * (UserData::IsOwedSlowItem() ? SLOW_MOTION_FACTOR : 1);
        _rigidbody2D->MoveRotation(UserData::IsOwedBigItem() ? std::clamp(angle, _minAngleBig, _maxAngleBig)
                                                             : std::clamp(angle, _minAngle, _maxAngle));
    }

    // Leaves out the interpolation that the base switches on; here the slow item acts through the
    // factor in OnDrag.
    void ScaleUpSpeed() override {}

    /// Parts are measured and lowered as the cup first stood, however it is turned now.
    void ScaleUpTranform() override {
        if (std::exchange(_wasScaleUpTranform, true)) return;
        const float angle = Object().Angle();
        // The recorded poses are in world space, so the root goes back first or it would carry the
        // restored parts along. Each part is restored right before it is enlarged, which undoes
        // any shift from parts enlarged earlier. The turn is put back last.
        SimpleCylinderRootTranform.Restore(Object());
        for (std::size_t i = 0; i < Cylinders.size(); ++i) {
            SimpleCylinderTranforms[i].Restore(*Cylinders[i]);
            Enlarge(*Cylinders[i]);
        }
        Object().SetAngle(angle);
    }

private:
    struct SimpleTranform {
        Vec2 Pos;
        float Rot = 0;
        Vec2 Scale;

        static SimpleTranform Of(const SceneObject& object) {
            return {object.Position(), object.Angle(), object.LocalScale()};
        }

        void Restore(SceneObject& object) const {
            object.SetPose(Pos, Rot);
            object.SetLocalScale(Scale);
        }
    };

    static constexpr float SLOW_MOTION_FACTOR = 3;

    float _speed = 0.2f;  // Degrees a pixel.
    float _minAngle = -30;
    float _maxAngle = 30;
    float _minAngleBig = -29;
    float _maxAngleBig = 29;
    std::vector<Ref<SceneObject>> Cylinders;
    std::vector<SimpleTranform> SimpleCylinderTranforms;
    SimpleTranform SimpleCylinderRootTranform;
};
REGISTER_COMPONENT(UdonCylinderRotater);

}  // namespace vermel
