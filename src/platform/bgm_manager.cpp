/*
 * Plays and fades the music on the single source that `AudioManager` sets up. The last known track
 * asked for is remembered even while muted, and a fade is carried forward by `OnFrame` until it
 * hands over to the next track.
 */
#include "platform/bgm_manager.h"

#include "Scripts/Constants/AutoCreating/ResourcesDirectoryPath.h"
#include "app/scene_navigator.h"

namespace vermel {

/// Where a scene would get a track of its own. One track serves them all.
class AutoBGMSwitcher : public Component {
public:
    void OnStarted() override {
        After(0.01f, [this] { ChangeBGM(SceneNavigator::Instance()->CurrentSceneNo()); });
        SceneNavigator::Instance()->OnLoadedScene.Add(this, &AutoBGMSwitcher::ChangeBGM);
    }

    void ChangeBGM(int /*sceneNo*/) {}
};

/// Marks the object that carries the music.
class BgmManager : public Component {};
REGISTER_COMPONENT(BgmManager);

BGMManager::BGMManager() : AudioManager(ResourcesDirectoryPath::AUDIO_BGM, /*sources*/ 1, /*loop*/ true) {}

void BGMManager::Init() {
    // Creates the source that every other method here takes from the front of the list.
    AudioManager::Init();
    Object().Add<AutoBGMSwitcher>();
}

void BGMManager::OnFrame() {
    constexpr float FADE_PER_SECOND = 0.9f;
    if (!_isFadeOut) return;
    // From full volume the fade takes about 1.1 s.
    Source().SetVolume(Source().Volume() - FADE_PER_SECOND * Time::Delta());
    if (Source().Volume() > 0) return;
    // Stopping first restores the volume and ends the fade. `PlayBGM` may return early, for an
    // empty name or while muted, and would then leave both as they were.
    StopBGM();
    PlayBGM(std::exchange(_nextAudioName, {}));
}

void BGMManager::SetIsMute(bool isMute) {
    // Set before the track is started, because `PlayBGM` stays silent while the flag is on.
    _isMute = isMute;
    isMute ? StopBGM() : PlayBGM(_lastBGMName);
}

void BGMManager::PlayBGM(const std::string& bgmName) {
    const auto clip = _audoClipDic.find(bgmName);
    if (clip == _audoClipDic.end()) return;
    // Remembered before the mute check, so a track requested in silence is the one that unmuting
    // starts.
    _lastBGMName = bgmName;
    if (_isMute || (Source().IsPlaying() && Source().Clip().Name() == bgmName)) return;
    EndFade();
    Source().SetClip(clip->second);
    Source().Play();
}

void BGMManager::StopBGM() {
    Source().Stop();
    EndFade();
}

void BGMManager::FadeOutBGM(std::string nextBGMName) {
    _nextAudioName = std::move(nextBGMName);
    _isFadeOut = true;
}

void BGMManager::Pause() {
    Source().Pause();
    EndFade();
}

void BGMManager::EndFade() {
    Source().SetVolume(_volumeDefult);
    _isFadeOut = false;
}

REGISTER_COMPONENT(BGMManager);

}  // namespace vermel
