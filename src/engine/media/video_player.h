#pragma once

#include "engine/media/video_stream.h"
#include "engine/ui/widget.h"

namespace vermel {

/// An Ogg Theora resource. In a file it is a resource path. The default one is empty.
struct VideoClip {
    /// Empty when there is no such resource.
    static VideoClip Load(std::string_view path);

    std::string file;
};

template <>
struct SettingType<VideoClip> {
    static void Read(VideoClip& value, const Data& data, SceneObject* owner);
};

/// Shows a silent clip over its frame, in real time. Only what is drawn is decoded.
///
/// Settings: clip, loop, autoPlay (whenever it is enabled).
class VideoPlayer : public Widget {
public:
    void Describe(Settings& settings) override;
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void Draw(Canvas& canvas) override;

    /// Stops what is playing.
    void SetClip(VideoClip clip);
    /// From the start. Without a clip nothing plays.
    void Play();
    void Stop() { _stream.reset(); }
    /// It has a picture to show: from `Play` to `Stop`, also after the clip's end.
    bool IsPrepared() const { return _stream != nullptr; }
    bool IsPlaying() const { return _stream && (_loop || Elapsed() < Length()); }
    /// 0 unless it is prepared.
    float Length() const { return _stream ? _stream->Length() : 0; }
    /// What shows now; empty unless it is prepared.
    Sprite CurrentPicture();

private:
    float Elapsed() const { return float(Time::UnscaledNow() - _startedAt); }

    VideoClip _clip;
    bool _loop = false;
    bool _autoPlay = false;
    std::unique_ptr<VideoStream> _stream;
    double _startedAt = 0;
};

}  // namespace vermel
