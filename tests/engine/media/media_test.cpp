/*
 * Plays real clips and deliberately broken files through the audio source and the video player of
 * a small inline scene, moving time on with Pass and then looking at state, pixels or the reported
 * error. UseResources swaps the whole asset folder by restarting the engine, so a test that needs
 * bytes from the usual assets reads them before calling it, and loads its scene after.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/render/picture.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace vermel {
namespace {

using testing::HasSubstr;

class MediaTest : public EngineTest {
protected:
    /// One second of 40 x 24 in ten frames. The lower half is blue; the upper half's red rises by 25 a frame.
    static std::string Ramp() { return ReadFile(InSourceTree("tests/engine/media/ramp.ogv")).value(); }

    // Call it at most once in a test: the copy throws if project.yaml is already in the folder.
    // Each stream closes at the end of its statement, so the bytes are on disk before Restart
    // reads the folder.
    void UseResources(const std::vector<std::pair<std::string, std::string>>& files) {
        std::filesystem::create_directory(folder.Path() / "resources");
        std::filesystem::copy(InSourceTree("assets/project.yaml"), folder.Path());
        for (const auto& [name, bytes] : files) std::ofstream(folder.Path() / "resources" / name) << bytes;
        Restart({.assetFolder = folder.Path()});
    }

    TempFolder folder;
};

TEST_F(MediaTest, ASourceKeepsRealTimeWithoutSpeakers) {
    Load("objects: [{name: Radio}]");
    auto& source = *Find("Radio").Add<AudioSource>();
    source.SetClip(AudioClip::Load("Audio/BGM/Theme"));
    source.SetPitch(20);
    source.Play();
    // A pitch of 20 plays the clip in a twentieth of its length. The time scale of 0 shows that
    // the source does not follow the game clock.
    const float seconds = source.Clip().Length() / 20;
    Time::SetScale(0);
    Pass(seconds - 0.1f);
    EXPECT_TRUE(source.IsPlaying());

    source.Pause();
    Pass(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    Frames();
    EXPECT_TRUE(source.IsPlaying());
    // About 0.1 s was left when the pause began, so 0.2 s runs past the end, and Resume must not
    // start an ended sound again.
    Pass(0.2f);
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    Pass(seconds * 2.5f);
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MediaTest, TheThemeLoopsWithoutAJumpAndLeavesHeadroom) {
    const AudioClip theme = AudioClip::Load("Audio/BGM/Theme");
    const auto samples = theme.Decode();
    const auto& values = samples.values;
    ASSERT_EQ(samples.channels, 2);
    EXPECT_NEAR(float(values.size()) / 2 / float(samples.rate), theme.Length(), 0.001f);
    const auto [low, high] = std::ranges::minmax(values);
    EXPECT_THAT(std::max<int>(-low, high), testing::AllOf(testing::Gt(10000), testing::Lt(22000)));
    // The values alternate between the two channels, so the last two are the final left and right
    // samples. Each must lie close to its channel's first one, or the loop would click.
    for (int channel : {0, 1}) EXPECT_NEAR(values[channel], values[values.size() - 2 + channel], 330);
}

TEST_F(MediaTest, DamagedFilesAreSkippedAndReported) {
    const std::string click = ReadFile(AudioClip::Load("Audio/SE/Click").File()).value();
    UseResources({{"Cut.ogg", click.substr(0, 1000)},
                  {"Empty.ogv", ""},
                  {"Sound.ogv", click},
                  {"Cut.ogv", Ramp().substr(0, 1000)}});
    Load("objects: [{name: Tv, VideoPlayer: {loop: true}}]");

    auto& source = *Find("Tv").Add<AudioSource>();
    source.SetClip(AudioClip::Load("Cut"));
    source.SetLoop(true);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(TakeError(), HasSubstr("Cut.ogg"));

    auto& player = Find<VideoPlayer>("Tv");
    for (const char* name : {"Empty", "Sound", "Cut"}) {
        player.SetClip(VideoClip::Load(name));
        player.Play();
        EXPECT_FALSE(player.IsPlaying()) << name;
        EXPECT_THAT(TakeError(), HasSubstr(name));
    }
}

TEST_F(MediaTest, AVideoShowsThePresentFrame) {
    UseResources({{"Ramp.ogv", Ramp()}});
    Load("objects: [{name: Tv, VideoPlayer: {clip: Ramp, loop: true, autoPlay: true}}]");
    auto& player = Find<VideoPlayer>("Tv");
    EXPECT_FLOAT_EQ(player.Length(), 1);

    // Past a key frame, one frame on, and back round the loop.
    for (const auto& [wait, frame] : {std::pair{0.65f, 6}, {0.1f, 7}, {0.5f, 2}}) {
        // The waits add up: 0.65 s is frame 6, 0.75 s is frame 7, and 1.25 s wraps to 0.25 s,
        // frame 2. Red should then be near 150, 175 and 50; the tolerance of 10 is under half a
        // step of 25, so a neighbouring frame fails.
        Pass(wait);
        const Image image = player.CurrentPicture().GetPicture().bitmap;
        ASSERT_EQ(Vec2(image.width, image.height), Vec2(40, 24));
        const auto pixel = [&](int row) { return &image.pixels[(std::size_t(row) * image.width + 20) * 4]; };
        EXPECT_NEAR(pixel(3)[0], 25 * frame, 10);
        EXPECT_NEAR(pixel(20)[2], 255, 10);
    }
}

}  // namespace
}  // namespace vermel
