/*
 * Lights the children named "Light" one after another, then rests and begins again. `OnStarted`
 * gathers them and turns them off before the routine starts. Each light goes out by its own timer,
 * not by the routine, so neighbours overlap.
 */
#include "engine/core/component.h"

namespace vermel {

/// The robot cup's running lights.
class CylinerEffectHard01 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("objGetChild", objGetChild);
        settings.Add("isForVacant", isForVacant);
    }

    void OnStarted() override {
        _listLight = objGetChild->Children();
        std::erase_if(_listLight, [](const auto& child) { return !child->NameContains("Light"); });
        for (const auto& light : _listLight) light->SetActive(false);
        Start(RunLights());
    }

private:
    static constexpr float SECONDS_APART = 0.075f;
    static constexpr float SECONDS_LIT = 0.3f;
    static constexpr float SECONDS_OF_REST = 3;

    Routine RunLights() {
        // With no lights the routine ends at once; the loop would otherwise turn without ever
        // waiting.
        while (!_listLight.empty()) {
            for (const auto& light : _listLight) {
                light->SetActive(true);
                After(SECONDS_LIT, [light] { light->SetActive(false); });
                // Lights start 0.075 seconds apart and stay on for 0.3, so about four are lit
                // together. The rest after the last is long enough for all to go out.
                co_await Seconds(light == _listLight.back() ? SECONDS_OF_REST : SECONDS_APART);
            }
        }
    }

    Ref<SceneObject> objGetChild;
    std::vector<Ref<SceneObject>> _listLight;
    bool isForVacant = true;
};
REGISTER_COMPONENT(CylinerEffectHard01);

}  // namespace vermel
