#pragma once

#include "engine/core/component.h"
#include "engine/media/speaker.h"

namespace vermel {

/// Plays one clip at a time, in real time. What it reports follows the game's clock and not the sound device, so that a
/// play goes the same with and without one.
class AudioSource : public Component {
public:
    void OnFrame() override;
    void OnDisabled() override { Stop(); }
    void OnApplicationPause(bool paused) override;

    const AudioClip& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(AudioClip clip);
    float Volume() const { return _volume; }
    /// Kept within 0 and 1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    void SetLoop(bool loop);

    /// From the start.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const;

private:
    enum class State { Stopped, Playing, Paused };

    /// Notes the position, ahead of a change to how it moves on.
    void Mark();
    void UpdateVoice();

    AudioClip _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    State _state = State::Stopped;
    float _markedPosition = 0;
    double _markedAt = 0;
    std::unique_ptr<Speaker::Voice> _voice;
};

/// Marks where the player's ears are. Sound has no place in a flat game, so nothing depends on it.
class AudioListener : public Component {};

}  // namespace vermel
