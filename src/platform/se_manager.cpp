/*
 * Plays effects by name on a fixed pool of sources. PlaySE settles the delay, PlayDelaySE checks
 * the mute and finds a free source, and Play looks up the clip and starts it.
 */
#include "platform/se_manager.h"

#include "Scripts/Constants/AutoCreating/ResourcesDirectoryPath.h"

namespace vermel {

SEManager::SEManager() : AudioManager(ResourcesDirectoryPath::AUDIO_SE, SOURCE_COUNT, /*loop*/ false) {}

void SEManager::PlaySE(const std::string& seName, float delay, float pitch, float volume) {
    if (delay == 0)
        PlayDelaySE(seName, pitch, volume);
    else
        After(delay, [=, this] { PlayDelaySE(seName, pitch, volume); });
}

void SEManager::PlayDelaySE(const std::string& seName, float pitch, float volume) {
    // Checked when the sound is due, not when it was asked for, so a delayed sound stays silent if
    // the player mutes in between.
    if (_isMute) return;
    const auto free = std::ranges::find_if(_audioSourceList, [](const auto& source) { return !source->IsPlaying(); });
    if (free != _audioSourceList.end()) Play(**free, pitch, volume, seName);
}

void SEManager::Play(AudioSource& seSource, float pitch, float volume, const std::string& seName) {
    const auto clip = _audoClipDic.find(seName);
    if (clip == _audoClipDic.end()) return;
    seSource.SetClip(clip->second);
    seSource.SetPitch(pitch);
    seSource.SetVolume(volume);
    seSource.Play();
}

void SEManager::StopSE(const std::string& seName) {
    // Stops every source that holds this clip. A sound still waiting for its delay is not affected
    // and will play.
    for (const auto& source : _audioSourceList)
        if (source->Clip().Name() == seName) source->Stop();
}

REGISTER_COMPONENT(SEManager);

}  // namespace vermel
