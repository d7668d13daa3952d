#include "engine/media/speaker.h"

#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace vermel {
namespace {

TEST(SpeakerTest, WithoutADeviceOnlyTheGameSaysSoInOneLine) {
    const TempFolder folder;
    const auto openWithoutDevice = [&] {
        // A sound system configured with no device at all, searched alone, as on a machine without sound.
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", (folder.Path() / "none.conf").c_str(), 1);
        { const Speaker speaker; }
        std::fflush(stderr);
        _exit(0);
    };
    EXPECT_EXIT(openWithoutDevice(), testing::ExitedWithCode(0),
                testing::Eq("No sound device: the game plays without sound\n"));
}

}  // namespace
}  // namespace vermel
