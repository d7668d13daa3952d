#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/host/asset_folder.h"
#include "engine/host/window.h"
#include "engine/media/speaker.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/storage/prefs.h"
#include "playtest/level_play.h"
#include "save/common_define.h"
#include "support/temp_folder.h"

namespace vermel {
namespace {

constexpr int LEVEL_LOADS = 1000;

/// What the heap holds in use, the graphics driver's share included.
double HeapMegabytes() {
    return double(mallinfo2().uordblks) / (1 << 20);
}

/// The resident set, from the kernel's own count.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// A thousand level loads in one run, each level in turn with a second of it played untouched and then drawn. The
/// pictures of every level have been made after the first round, so from there on it should hold: `growthMb` and
/// `heapGrowthMb` should stay near 0. The software renderer here keeps its textures in the process: the resident set
/// counts them and the driver, and the heap counts them too.
void ThousandLevelLoads(benchmark::State& state) {
    for (auto _ : state) {
        Player player;
        LevelPlay play;
        double afterFirstRound = 0;
        double heapAfterFirstRound = 0;
        double peak = 0;
        for (int load = 0; load < LEVEL_LOADS; ++load) {
            play.stage = load % CommonDefine::TotalStage + 1;
            play.Enter(player);
            player.Pass(1);
            Graphics::Capture({});  // Draws the level, and so makes its pictures.
            const double resident = ResidentMegabytes();
            peak = std::max(peak, resident);
            if (load == CommonDefine::TotalStage - 1) {
                afterFirstRound = resident;
                heapAfterFirstRound = HeapMegabytes();
            }
        }
        const double last = ResidentMegabytes();
        const double heap = HeapMegabytes();
        state.counters["firstRoundMb"] = afterFirstRound;
        state.counters["lastMb"] = last;
        state.counters["growthMb"] = last - afterFirstRound;
        state.counters["peakMb"] = peak;
        state.counters["heapMb"] = heap;
        state.counters["heapGrowthMb"] = heap - heapAfterFirstRound;
        // The renderer here is the software one, so textures that a graphics driver would hold are in the count.
        state.counters["texturesMb"] = double(Gpu::Current().Textures().Bytes()) / (1 << 20);
    }
}
BENCHMARK(ThousandLevelLoads)->Unit(benchmark::kSecond)->Iterations(1);

/// From nothing to the first frame shown in a window, as the game starts: `ms` should stay under 500. Without a display
/// the window is made off screen. A signal to end, sent before the loop begins, lets exactly one frame through.
void StartToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (auto _ : state) {
        const TempFolder saves;
        const auto start = std::chrono::steady_clock::now();
        Device device;
        device.dataFolder = saves.Path();
        Prefs::Open(device.dataFolder);
        Window window("Vermel", device.ScreenSize(), false);
        const Speaker speaker;
        Engine engine({.assetFolder = FindAssetFolder(), .device = device});
        engine.Boot();
        std::raise(SIGTERM);
        window.Run(engine);
        state.counters["ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        Prefs::Close();
    }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vermel
