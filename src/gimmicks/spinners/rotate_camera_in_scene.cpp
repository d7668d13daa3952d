/*
 * Swaps the main camera's Euler angles for configured ones on creation and puts the old ones back
 * on destruction.
 */
#include "Scripts/Constants/AutoCreating/TagName.h"
#include "engine/core/component.h"

namespace vermel {

/// Turns the main camera for as long as its level is loaded.
class RotateCameraInScene : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("euler", _euler); }

    void OnCreated() override {
        // When several tagged objects bear the name, the last one found is used.
        for (const auto& camera : FindAllWithTag(TagName::MAIN_CAMERA))
            if (camera->Name() == "MainCamera") _mainCamera = camera;
        if (!_mainCamera) return;
        // Must be read before the angles are overwritten, or OnDestroyed would restore the turned
        // view.
        _backup = _mainCamera->EulerAngles();
        _mainCamera->SetEulerAngles(_euler);
    }

    void OnDestroyed() override {
        if (_mainCamera) _mainCamera->SetEulerAngles(_backup);
    }

private:
    Vec3 _euler;
    Ref<SceneObject> _mainCamera;
    Vec3 _backup;
};
REGISTER_COMPONENT(RotateCameraInScene);

}  // namespace vermel
