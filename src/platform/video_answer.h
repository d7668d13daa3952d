#pragma once

#include <string>

namespace vermel {

/// What a plugin sends when a rewarded video ends: a watched one confirms its request, and one that was closed early
/// tells the screens that wait for it.
void AnswerRewardedVideo(const std::string& requestId, bool wasWatched);

}  // namespace vermel
