#include "play/game_manager.h"

namespace vermel {

/// Keeps components and objects off until the level has been playing for a while; without a delay, for good.
class DelayEnable : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("targetList", _targetList);
        settings.Add("targetObjectList", _targetObjectList);
        settings.Add("delay", _delay);
    }

    void OnCreated() override { Switch(false); }

    void OnFrame() override {
        const auto game = GameManager::Instance();
        if (_delay <= 0 || !game || !game->IsPlayingGame()) return;
        _delay -= Time::Delta();
        if (_delay <= 0) Switch(true);
    }

private:
    void Switch(bool isOn) {
        for (const auto& target : _targetList)
            if (target) target->SetEnabled(isOn);
        for (const auto& object : _targetObjectList)
            if (object) object->SetActive(isOn);
    }

    std::vector<Ref<Component>> _targetList;
    std::vector<Ref<SceneObject>> _targetObjectList;
    float _delay = 0;
};
REGISTER_COMPONENT(DelayEnable);

}  // namespace vermel
