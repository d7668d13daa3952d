/*
 * Gives each plugin service a typed method, which packs its arguments and passes them with a
 * method name to `NativePlugin::Call`. Nothing comes back this way, as `Call` returns void: the
 * answer to a question such as CanShowRewardVideo has to arrive separately, as a message.
 */
#pragma once

#include "engine/core/component.h"
#include "platform/plugin.h"

namespace vermel {

/// The base of the four wrappers that spell out the plugin's methods. They all call the one plugin object, which
/// `CommonNativePlugin` holds.
class NativePlugin : public Component {
public:
    /// Makes a plugin object, unless the name is empty.
    void Init(std::string_view androindClassName = {});

protected:
    // Static, so it does not use the wrapper's own `_androidPlugin`, and a wrapper whose Init got
    // no name can still call.
    static void Call(std::string_view method, const Plugin::Arguments& arguments = {});

    PluginClass _androidPlugin;
};

class CommonNativePlugin : public NativePlugin {
public:
    static constexpr const char* ANDROID_CLASS_NAME = "AdManager";

    const PluginClass& AndroidPlugin() const { return _androidPlugin; }

    void ReportToFlurry(const std::string& key) { Call("reportToFlurry", {key}); }
    void ReportToFacebookAnalytic(const std::string& key) { Call("reportToFacebookAnalytic", {key}); }
    void ShowCommonWeb();
    void ShowReviewPopUp() { Call("showReviewPopup"); }
};

class RankingPlugin : public NativePlugin {
public:
    void ShowLeaderBoard() { Call("showLeaderBoard", {0}); }
    void ReportScore(int rankingNo, int score) { Call("reportScore", {rankingNo, score}); }
};

class SharePlugin : public NativePlugin {
public:
    /// A second later, when the picture has been written.
    void Tweet(const std::string& text, const std::string& path);
    void DoTweet(const std::string& text, const std::string& path);
};

class AdPlugin : public NativePlugin {
public:
    void UpdateAdByScene(int adSceneId) { Call("updateAd", {adSceneId}); }
    // Scene 1 has its own ad, for which the play count is dropped: (1, 7) calls
    // "showOptionalAdRank" without arguments, while (2, 7) calls "showOptionalAd" with 7.
    void ShowSplashAd(int sceneNo, int playCount) {
        sceneNo == 1 ? AddAdToLeaderBoard() : Call("showOptionalAd", {playCount});
    }
    void AddAdToLeaderBoard() { Call("showOptionalAdRank"); }
    void ShowWallAd() { Call("showWallAd"); }
    void CheckCanShowPopupRect(int count) { Call("checkCanShowPopupRect", {count}); }
    void ShowPopupRect() { Call("showPopupRect"); }
    void HidePopupRect() { Call("hidePopupRect"); }
    void ShowRewardVideo() { Call("showRewardVideo"); }
    // The name is looked up as text, so the compiler cannot catch a change of spelling, and the
    // capital is part of it.
    void ShowRewardVideoForRoulette() { Call("ShowRewardVideoForRoulette"); }
    void CanShowRewardVideo() { Call("canShowRewardVideo"); }
    void CheckCanShowGDPR() { Call("checkCanShowGDPR"); }
    void ShowIndicator() { Call("ShowIndicator"); }
    void HideIndicator() { Call("HideIndicator"); }
    // `Plugin::Argument` has no bool, so a consent travels as an int: true becomes 1 and false 0.
    void ReportGDPRAnalytic(int result) { Call("reportGDPRAnalytic", {result}); }
    void ReportGDPRAds(int result) { Call("reportGDPRAds", {result}); }
    void ReportRetentionCount(int days) { Call("reportRetentionCount", {days}); }
    void ReportSessionPlayCount(int playCount) { Call("ReportSessionPlayCount", {playCount}); }
};

}  // namespace vermel
