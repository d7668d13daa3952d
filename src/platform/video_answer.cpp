#include "platform/video_answer.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "engine/core/scenes.h"
#include "engine/host/engine.h"

namespace vermel {

void AnswerRewardedVideo(const std::string& requestId, bool wasWatched) {
    if (wasWatched) {
        Engine::PostMessage("PlatformBridgeManager", "AndroidToGameADCallBack", requestId);
        return;
    }
    // The shop's video is none of the business of a level under the shop, which would end on hearing of it.
    if (!Scenes::IsLoaded(SceneName::SHOP)) Engine::PostMessage("GameManager", "FinishedPlayingMovieAd", "false");
    for (const char* receiver : {"Roulette", "RewardVideoController"})
        Engine::PostMessage(receiver, "FinishedPlayingMovieAd", "false");
}

}  // namespace vermel
