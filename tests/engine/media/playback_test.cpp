/*
 * Follows one sound and one video through pauses, pitch changes and loops, and compares their
 * position or picture with the time that Pass has let go by.
 */
#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/render/picture.h"
#include "support/media_test.h"

namespace vermel {
namespace {

using PlaybackTest = MediaTest;

TEST_F(PlaybackTest, ASoundLastsItsLengthInRealTimeAtItsPitchAndWaitsWhilePaused) {
    Load("objects: []");
    const auto source = SceneObject::Create("Sound")->Add<AudioSource>();
    source->SetClip(AudioClip::Load("Audio/SE/Beep"));
    EXPECT_EQ(source->Clip().Decode().values.size(), 8000u);
    Time::SetScale(0);
    source->Play();
    Pass(0.5f);
    source->Pause();
    Pass(2);
    source->Resume();
    source->SetPitch(2);
    Pass(0.2f);
    // Half a second at pitch 1 and 0.2 s at pitch 2 make 0.5 + 0.4 = 0.9. The two paused seconds
    // add nothing.
    EXPECT_NEAR(source->Position(), 0.9f, 1e-3);
    EXPECT_TRUE(source->IsPlaying());
    Pass(0.1f);
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying()) << "a sound that has ended stays ended";
}

TEST_F(PlaybackTest, AVideoShowsItsPicturesInTimeAndLoops) {
    Load("objects: [{name: Video, VideoPlayer: {clip: RedGreenBlue, loop: true, autoPlay: true}}]");
    auto& video = Find<VideoPlayer>("Video");
    EXPECT_FLOAT_EQ(video.Length(), 1.5f);
    Pass(0.25f);
    // The pictures last half a second each and are read in their middle, at 0.25, 0.75, 1.25 and
    // 1.75 s, the last being 0.25 s into the second round.
    for (const int lit : {0, 1, 2, 0}) {
        const Image image = video.CurrentPicture().GetPicture().bitmap;
        ASSERT_EQ(Vec2(image.width, image.height), Vec2(24, 20));
        for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(image.pixels[channel], channel == lit ? 255 : 0, 8);
        Pass(0.5f);
    }

    video.SetClip({AudioClip::Load("Audio/SE/Beep").File()});
    video.Play();
    EXPECT_FALSE(video.IsPrepared());
    EXPECT_TRUE(TakeError().ends_with("is damaged"));
}

}  // namespace
}  // namespace vermel
