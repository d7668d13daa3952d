#pragma once

#include "engine/core/component.h"

namespace vermel {

class Label;
class Picture;
class VideoPlayer;

/// The desktop's rewarded video: it covers the game and holds its time, and counts as watched unless it is closed
/// early.
class RewardVideoScreen : public Component {
public:
    /// A request made while one is showing is never answered.
    static void Show(std::string requestId);

    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;

private:
    Routine Run();
    void Close() { Finish(false); }
    void Finish(bool wasWatched);

    Ref<VideoPlayer> _player;
    Ref<Label> _countdown;
    Ref<Picture> _dial;
    std::string _requestId;
    float _heldTimeScale = 1;
};

}  // namespace vermel
