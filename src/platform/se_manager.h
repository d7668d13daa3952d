#pragma once

#include "platform/audio_manager.h"

namespace vermel {

/// Plays sound effects, each on the first free source. With none free, or for an unknown name, nothing plays.
class SEManager : public AudioManager<SEManager> {
public:
    static constexpr int SOURCE_COUNT = 30;

    SEManager();

    bool IsBGM() const override { return false; }

    /// `delay` is in scaled seconds.
    void PlaySE(const std::string& seName, float delay = 0, float pitch = 1, float volume = 1);
    void PlayDelaySE(const std::string& seName, float pitch, float volume);
    void Play(AudioSource& seSource, float pitch, float volume, const std::string& seName);
    void StopSE(const std::string& seName);
};

}  // namespace vermel
