#pragma once

#include "platform/audio_manager.h"

namespace vermel {

/// Plays the music, one looping track at a time. A name that is not a clip of its folder is ignored.
class BGMManager : public AudioManager<BGMManager> {
public:
    BGMManager();

    void OnFrame() override;
    /// Muting stops the track; unmuting starts the one that was asked for last.
    void SetIsMute(bool isMute) override;

    /// The track that is already playing goes on undisturbed.
    void PlayBGM(const std::string& bgmName);
    void StopBGM();
    /// In scaled time. An empty name only stops.
    void FadeOutBGM(std::string nextBGMName);
    void ChangeLoop(bool isLoop) { Source().SetLoop(isLoop); }
    /// Abandons a fade.
    void Pause();
    void Resume() { Source().Resume(); }

protected:
    void Init() override;

private:
    AudioSource& Source() const { return *_audioSourceList.front(); }
    void EndFade();

    std::string _nextAudioName;
    std::string _lastBGMName;
    bool _isFadeOut = false;
};

}  // namespace vermel
