/*
 * Switches listed components off and hands listed bodies to Body2DExtension when the game manager
 * reports a pause, then does the reverse on resume. Both ways run through Switch.
 */
#include "common/body2d_extension.h"
#include "play/game_manager.h"

namespace vermel {

/// Stops components and bodies that know nothing of pauses while the level is paused.
class PauseSetter : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("targetList", _targetList);
        settings.Add("targetRigidbody2DList", _targetRigidbody2DList);
    }

    // Without a game manager nothing is subscribed, and only direct calls to Pause and Resume have
    // an effect.
    void OnStarted() override {
        if (const auto game = GameManager::Instance()) {
            game->OnPause.Add(this, &PauseSetter::Pause);
            game->OnResume.Add(this, &PauseSetter::Resume);
        }
    }

    void Pause() { Switch(false, Body2DExtension::Pause); }
    // Enables each listed component, even one that was already off before the pause.
    void Resume() { Switch(true, Body2DExtension::Resume); }
    // A target added during a pause keeps running until the next Pause.
    void AddTarget(Ref<Component> target) { _targetList.push_back(target); }

private:
    void Switch(bool isOn, void (&switchBody)(Rigidbody&, SceneObject&)) {
        for (const auto& target : _targetList)
            if (target) target->SetEnabled(isOn);
        for (const auto& body : _targetRigidbody2DList)
            if (body) switchBody(*body, body->Object());
    }

    std::vector<Ref<Component>> _targetList;
    std::vector<Ref<Rigidbody>> _targetRigidbody2DList;
};
REGISTER_COMPONENT(PauseSetter);

}  // namespace vermel
