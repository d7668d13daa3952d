/*
 * Reads a clip from settings and draws it as a sprite that follows the unscaled clock. Play opens
 * the stream and notes the time, and Draw asks the stream for the picture at the time elapsed
 * since.
 */
#include "engine/media/video_player.h"

#include "engine/core/resources.h"

namespace vermel {

VideoClip VideoClip::Load(std::string_view path) {
    return {Resources::File(path, ".ogv")};
}

void SettingType<VideoClip>::Read(VideoClip& value, const Data& data, SceneObject*) {
    value = {};
    if (data.IsNothing() || data.AsText().empty()) return;
    value = VideoClip::Load(data.text);
    if (value.file.empty()) data.Fail("there is no video \"" + data.text + "\"");
}

void VideoPlayer::Describe(Settings& settings) {
    Widget::Describe(settings);
    settings.Add("clip", _clip);
    settings.Add("loop", _loop);
    settings.Add("autoPlay", _autoPlay);
}

void VideoPlayer::OnEnabled() {
    if (_autoPlay) Play();
}

void VideoPlayer::Draw(Canvas& canvas) {
    if (_stream) canvas.DrawSprite(CurrentPicture(), Object().LocalToWorld(), {GetColor(), Frame()});
}

void VideoPlayer::SetClip(VideoClip clip) {
    Stop();
    _clip = std::move(clip);
}

void VideoPlayer::Play() {
    if (!_stream && !_clip.file.empty()) _stream = VideoStream::Open(_clip.file);
    // A stream already open is kept: the next picture asked for lies earlier, and that makes it
    // decode from the start.
    _startedAt = Time::UnscaledNow();
}

Sprite VideoPlayer::CurrentPicture() {
    // Looping, 12 s into a 5 s clip shows second 2.
    return _stream ? _stream->PictureAt(_loop ? std::fmod(Elapsed(), Length()) : Elapsed()) : Sprite();
}

REGISTER_COMPONENT(VideoPlayer);

}  // namespace vermel
