#pragma once

#include <optional>

#include "platform/plugin.h"

namespace vermel {

/// A plugin that writes down its calls and shows a rewarded video until it is told how that ended.
class RecordingPlugin : public Plugin {
public:
    explicit RecordingPlugin(bool hasVideo) : _hasVideo(hasVideo) {}

    bool HasClass(std::string_view) const override { return true; }
    Result Call(std::string_view className, std::string_view method, const Arguments& arguments) override;

    /// The calls since the last time, each as a JSON list such as ["updateAd",0].
    std::vector<std::string> TakeCalls();
    bool IsShowingVideo() const { return _videoRequest.has_value(); }
    /// Throws when none is showing.
    void FinishVideo(bool wasWatched);

private:
    bool _hasVideo;
    std::optional<std::string> _videoRequest;
    std::vector<std::string> _calls;
};

}  // namespace vermel
