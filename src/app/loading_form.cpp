#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"

namespace vermel {

/// Moves on from the boot scene to the title.
class LoadingForm : public Component {
public:
    void OnFrame() override {
        if (Countdown > SECONDS_SHOWN && !std::exchange(JumpToMain, true))
            SceneNavigator::Instance()->MoveToScene(SceneName::TITLE);
        else
            Countdown += Time::Delta();
    }

private:
    static constexpr float SECONDS_SHOWN = 3;

    float Countdown = 0;
    bool JumpToMain = false;
};
REGISTER_COMPONENT(LoadingForm);

}  // namespace vermel
