#pragma once

#include "app/singleton_component.h"

namespace vermel {

class TimeManager;

/// The root of the running game. It is made before the first scene, builds the services that outlive every scene, and
/// saves when the game goes to the background or quits.
class MainManager : public SingletonComponent<MainManager> {
public:
    static void CreateSelf();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Ref<TimeManager> Time;
    /// The draw-mode stage whose hint was bought, or -1.
    int stageUsingHint = -1;
    /// Where the draw mode's list of level groups stood, or -1.
    float levelSelectCurrentScrollViewContentY = -1;
    /// The cup skin that the reward scene is to show.
    int CurrentSkinReward = 0;

protected:
    void Init() override;

private:
    void CreateServices();
};

}  // namespace vermel
