/*
 * Notes down the game's plugin calls as JSON text and plays the part of the video player: a
 * request is held until FinishVideo answers it.
 */
#include "playtest/recording_plugin.h"

#include "platform/platform_manager.h"
#include "platform/video_answer.h"
#include "playtest/json.h"

namespace vermel {

Plugin::Result RecordingPlugin::Call(std::string_view /*className*/, std::string_view method,
                                     const Arguments& arguments) {
    std::string call = "[" + JsonText(method);
    for (const Argument& argument : arguments) {
        const int* number = std::get_if<int>(&argument);
        call += "," + (number ? std::to_string(*number) : JsonText(std::get<std::string>(argument)));
    }
    _calls.push_back(call + "]");

    if (method == "checkAd") return _hasVideo;
    if (method == "showAd" && arguments.at(0) == Argument(PlatformManager::TYPE_AD_ReAward)) {
        _videoRequest = std::get<std::string>(arguments.at(1));
        // With no video to show, the request is answered at once as not watched.
        if (!_hasVideo) FinishVideo(false);
    }
    return {};
}

std::vector<std::string> RecordingPlugin::TakeCalls() {
    return std::exchange(_calls, {});
}

void RecordingPlugin::FinishVideo(bool wasWatched) {
    if (!_videoRequest) throw Error("no video is showing");
    // The request is cleared before the answer goes out, so the game may ask for another video
    // while handling it.
    AnswerRewardedVideo(*std::exchange(_videoRequest, {}), wasWatched);
}

}  // namespace vermel
