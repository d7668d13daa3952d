/*
 * Drives the music and effect managers in a scene of two objects and judges them by what the audio
 * sources on those objects are playing. StartUp builds the scene and comes before the first use of
 * either Instance. A test that needs a muted start sets the flag ahead of it. The helpers look the
 * sources up afresh at each call and keep nothing between checks.
 */
#include "app/scene_navigator.h"
#include "platform/bgm_manager.h"
#include "platform/se_manager.h"
#include "support/media_test.h"

namespace vermel {
namespace {

class AudioManagersTest : public MediaTest {
protected:
    void StartUp() {
        Load("objects: [{name: Music, BGMManager: {}}, {name: Effects, SEManager: {}}]");
        SceneObject::Create("SceneNavigator")->Add<SceneNavigator>();
        Frames();
    }

    static AudioSource& Music() { return Find<AudioSource>("Music"); }
    // An empty result means silence, so one comparison covers both which track it is and whether
    // it is playing.
    static std::string Track() { return Music().IsPlaying() ? Music().Clip().Name() : ""; }
    static long Effects() {
        return std::ranges::count_if(Find("Effects").GetAll<AudioSource>(),
                                     [](const auto& source) { return source->IsPlaying(); });
    }
};

TEST_F(AudioManagersTest, AMutedStartIsSilentAndRemembersItsTrack) {
    UserData::SetIsMute(true);
    StartUp();
    BGMManager::Instance()->PlayBGM("First");
    SEManager::Instance()->PlaySE("Beep");
    EXPECT_EQ(Track(), "");
    EXPECT_EQ(Effects(), 0);
    UserData::SetIsMute(false);
    SEManager::Instance()->PlaySE("Beep");
    // Unmuting alone brings back the track asked for while muted. The effect had to be asked for
    // again, and the count of 1 shows that the muted request was not kept.
    EXPECT_EQ(Track(), "First");
    EXPECT_EQ(Effects(), 1);
    UserData::SetIsMute(true);
    EXPECT_EQ(Track(), "");
}

TEST_F(AudioManagersTest, ATrackGoesOnUndisturbedAndFadesIntoTheNextUnlessPaused) {
    StartUp();
    BGMManager& music = *BGMManager::Instance();
    music.PlayBGM("First");
    Pass(1.5f);
    music.PlayBGM("First");
    music.PlayBGM("Unknown");
    // After 1.5 seconds the position stands at 0.5, as in a looping clip of one second. A restart
    // by either of the two calls would have put it back to 0.
    EXPECT_NEAR(Music().Position(), 0.5f, 0.02f);

    music.FadeOutBGM("Second");
    Pass(1);
    // The volume drops by about 0.9 in the first second, so it reaches zero at about 1.1 seconds.
    // The next 0.2 seconds therefore cross the change of track.
    EXPECT_NEAR(Music().Volume(), 0.1f, 0.01f);
    Pass(0.2f);
    EXPECT_EQ(Track(), "Second");
    EXPECT_EQ(Music().Volume(), 1);

    music.FadeOutBGM("");
    Pass(0.5f);
    music.Pause();
    EXPECT_EQ(Track(), "");
    music.Resume();
    // Two seconds would be ample to finish the fade if it were still running. The pause has to end
    // it and give back the full volume.
    Pass(2);
    EXPECT_EQ(Track(), "Second");
    EXPECT_EQ(Music().Volume(), 1);
}

TEST_F(AudioManagersTest, EffectsShareThirtySourcesAndWaitInScaledTime) {
    StartUp();
    SEManager& effects = *SEManager::Instance();
    // One call more than there are sources: the 31st must not add a source.
    for (int i = 0; i < 31; ++i) effects.PlaySE("Beep");
    EXPECT_EQ(Effects(), 30);
    effects.StopSE("Beep");
    effects.PlaySE("Beep", 0.5f);
    Time::SetScale(0);
    // These 0.8 seconds pass at scale zero and take nothing off the delay of 0.5. Only the 0.6
    // seconds after the scale is restored use it up.
    Pass(0.8f);
    EXPECT_EQ(Effects(), 0);
    Time::SetScale(1);
    Pass(0.6f);
    EXPECT_EQ(Effects(), 1);
}

}  // namespace
}  // namespace vermel
