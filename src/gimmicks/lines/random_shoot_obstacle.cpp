#include "common/body2d_extension.h"
#include "engine/physics/collider.h"
#include "play/pieces/pausing_object.h"

namespace vermel {

/// A thrown obstacle. While the level is paused its body is frozen and the listed components are off.
class RandomShootObstacle : public PausingObject {
public:
    void Describe(Settings& settings) override { settings.Add("targetList", _targetList); }

    void Pause() override {
        PausingObject::Pause();
        Body2DExtension::Pause(*Get<Rigidbody>(), Object());
        for (const auto& target : _targetList) target->SetEnabled(false);
    }

    void Resume() override {
        PausingObject::Resume();
        Body2DExtension::Resume(*Get<Rigidbody>(), Object());
        for (const auto& target : _targetList) target->SetEnabled(true);
    }

    void Destroy() { DestroySelf(); }

private:
    std::vector<Ref<Component>> _targetList;
};
REGISTER_COMPONENT(RandomShootObstacle);

/// Removes the thrown obstacles that reach it.
class DeleteRandomShootObstacleLine : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        auto obstacle = other.Object().GetInChildren<RandomShootObstacle>();
        if (!obstacle) obstacle = other.Object().GetInParents<RandomShootObstacle>();
        if (obstacle) obstacle->Destroy();
    }
};
REGISTER_COMPONENT(DeleteRandomShootObstacleLine);

}  // namespace vermel
