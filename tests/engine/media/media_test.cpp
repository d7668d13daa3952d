#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/media/vorbis_file.h"
#include "engine/render/graphics.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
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

    void UseResources(const std::vector<std::pair<std::string, std::string>>& files) {
        std::filesystem::create_directory(folder.Path() / "resources");
        std::filesystem::copy(InSourceTree("assets/project.yaml"), folder.Path());
        for (const auto& [name, bytes] : files) std::ofstream(folder.Path() / "resources" / name) << bytes;
        Restart({.assetFolder = folder.Path()});
    }

    TempFolder folder;
};

TEST_F(MediaTest, ASourceKeepsRealTimeWithoutSpeakers) {
    Load("objects: [{name: Radio, AudioSource: {clip: Audio/BGM/Theme, pitch: 20, playOnEnable: true}}]");
    auto& source = Find<AudioSource>("Radio");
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
    const Samples samples = VorbisFile(theme.File()).Decode();
    const auto& values = samples.values;
    ASSERT_EQ(samples.channels, 2);
    EXPECT_NEAR(float(values.size()) / 2 / float(samples.rate), theme.Length(), 0.001f);
    const auto [low, high] = std::ranges::minmax(values);
    EXPECT_THAT(std::max<int>(-low, high), testing::AllOf(testing::Gt(10000), testing::Lt(22000)));
    for (int channel : {0, 1}) EXPECT_NEAR(values[channel], values[values.size() - 2 + channel], 330);
}

TEST_F(MediaTest, DamagedFilesAreSkippedAndReported) {
    const std::string click = ReadFile(AudioClip::Load("Audio/SE/Click").File()).value(), video = Ramp();
    std::string scrambled = video;
    scrambled[video.size() - 200] ^= 0x55;
    UseResources({{"Good.ogg", click},
                  {"Cut.ogg", click.substr(0, 1000)},
                  {"Empty.ogv", ""},
                  {"Sound.ogv", click},
                  {"Cut.ogv", video.substr(0, video.size() - 100)},
                  {"Scrambled.ogv", scrambled}});

    const auto clips = AudioClip::LoadAll("");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].Name(), "Good");
    EXPECT_THAT(TakeError(), HasSubstr("\"Cut\" is damaged"));
    for (const char* name : {"Empty", "Sound", "Cut", "Scrambled"}) {
        EXPECT_FALSE(VideoClip::Load(name)) << name;
        EXPECT_THAT(TakeError(), HasSubstr(name));
    }
}

TEST_F(MediaTest, AVideoShowsThePresentFrameAndDecodesOnlyWhenDrawn) {
    UseResources({{"Ramp.ogv", Ramp()}});
    Load(R"(objects:
- Camera: {size: 6.67}
- {name: Tv, SpriteRenderer: {size: [4, 4]}, VideoPlayer: {clip: Ramp, loop: true, playOnEnable: true}})");
    auto& player = Find<VideoPlayer>("Tv");
    Find<SpriteRenderer>("Tv").SetSprite(player.Picture());
    int ends = 0;
    player.onFinished.Add(&player, [&] { ++ends; });

    // Past a key frame, one frame on, and back round the loop.
    for (const auto& [wait, frame] : {std::pair{0.65f, 6}, {0.1f, 7}, {0.5f, 2}}) {
        const unsigned revision = player.Picture().GetPicture().revision;
        Pass(wait);
        EXPECT_EQ(player.Picture().GetPicture().revision, revision);
        const Image shot = Graphics::Capture({});
        const auto pixel = [&](int row) { return &shot.pixels[(row * shot.width + 375) * 4]; };
        EXPECT_NEAR(pixel(540)[0], 25 * frame, 10);
        EXPECT_NEAR(pixel(800)[2], 255, 10);
    }
    EXPECT_EQ(ends, 1);

    player.SetLoop(false);
    Pass(2);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace vermel
