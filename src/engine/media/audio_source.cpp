/*
 * Keeps a clip's place by the unscaled clock, as a marked position plus the time since, times the
 * pitch; the device voice, which may be null, only follows. Changes to pitch, looping or pausing
 * call Mark first and UpdateVoice last.
 */
#include "engine/media/audio_source.h"

namespace vermel {

void AudioSource::OnFrame() {
    if (_voice) _voice->Poll();
}

void AudioSource::OnApplicationPause(bool paused) {
    if (_voice) _voice->SetPaused(paused || _state == State::Paused);
}

void AudioSource::SetClip(AudioClip clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
    Mark();
    _pitch = pitch;
    UpdateVoice();
}

void AudioSource::SetLoop(bool loop) {
    Mark();
    _loop = loop;
    UpdateVoice();
}

void AudioSource::Play() {
    Stop();
    if (_clip.Length() <= 0) return;
    Mark();
    _state = State::Playing;
    _voice = Speaker::MakeVoice(_clip);
    UpdateVoice();
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _markedPosition = 0;
    _voice.reset();
}

void AudioSource::Pause() {
    Mark();
    if (_state == State::Playing) _state = State::Paused;
    UpdateVoice();
}

void AudioSource::Resume() {
    Mark();
    if (_state == State::Paused) _state = State::Playing;
    UpdateVoice();
}

bool AudioSource::IsPlaying() const {
    return _state == State::Playing && (_loop || Position() < _clip.Length());
}

float AudioSource::Position() const {
    if (_state != State::Playing) return _markedPosition;
    // Marked at 2 s with pitch 1.5, four seconds later this is 8; a 5 s clip then reports 3 when
    // looping and 5 otherwise.
    const float played = _markedPosition + float(Time::UnscaledNow() - _markedAt) * _pitch;
    const float length = _clip.Length();
    return _loop && length > 0 ? std::fmod(played, length) : std::min(played, length);
}

void AudioSource::Mark() {
    // A play that has run out becomes a stop here, so pausing it or turning on looping afterwards
    // does not revive it.
    if (_state == State::Playing && !IsPlaying()) Stop();
    _markedPosition = Position();
    _markedAt = Time::UnscaledNow();
}

void AudioSource::UpdateVoice() {
    if (!_voice) return;
    _voice->Adjust(_volume, _pitch, _loop);
    _voice->SetPaused(_state == State::Paused);
}

}  // namespace vermel
