/*
 * Holds what a sound manager needs before it can play: its audio sources, its clips by name, the
 * mute flag and the pitch. `Init` fills the pool and the clips, `OnStarted` then follows the
 * setting, and a derived class does the playing.
 */
#pragma once

#include <map>

#include "app/singleton_component.h"
#include "engine/media/audio_source.h"
#include "save/user_data.h"

namespace vermel {

/// A pool of audio sources and the clips of one resource folder. It follows the player's mute setting.
template <class T>
class AudioManager : public SingletonComponent<T> {
public:
    // The first value is copied straight into the field, so an override of `SetIsMute` does not
    // run for it. Later changes go through the virtual call and do reach the override.
    void OnStarted() override {
        _isMute = UserData::IsMute();
        UserData::OnChangeMuteSetting.Add(this, &AudioManager::SetIsMute);
    }

    virtual void SetIsMute(bool isMute) { _isMute = isMute; }

    virtual void ChangePitch(float pitch) {
        // Stores the new pitch and compares the old one in a single step; an unchanged pitch
        // touches no source.
        if (std::exchange(_pitch, pitch) == pitch) return;
        for (const auto& source : _audioSourceList) source->SetPitch(pitch);
    }

    virtual bool IsBGM() const { return true; }

protected:
    AudioManager(std::string_view folder, int sources, bool loop)
        : _audioSourceNum(sources), _isLoop(loop), _audioDirectoryPath(folder) {}

    void Init() override {
        SceneObject& object = this->Object();
        // Added only if the object has none, as managers may share an object.
        if (!object.Get<AudioListener>()) object.Add<AudioListener>();
        for (int i = 0; i < _audioSourceNum; ++i) {
            const auto source = _audioSourceList.emplace_back(object.Add<AudioSource>());
            source->SetVolume(_volumeDefult);
            source->SetLoop(_isLoop);
        }
        // Clips are found by name, so of two with the same name the later one stays.
        for (const AudioClip& clip : AudioClip::LoadAll(_audioDirectoryPath)) _audoClipDic[clip.Name()] = clip;
    }

    static constexpr float _volumeDefult = 1;

    bool _isMute = false;
    std::vector<Ref<AudioSource>> _audioSourceList;
    std::map<std::string, AudioClip> _audoClipDic;

private:
    float _pitch = 1;
    int _audioSourceNum;
    bool _isLoop;
    std::string _audioDirectoryPath;
};

}  // namespace vermel
