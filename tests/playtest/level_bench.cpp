#include <cstdint>
#include <optional>
#include <ostream>

#include <fmt/core.h>

#include "engine/render/graphics.h"
#include "playtest/level_reports.h"

namespace vermel {
namespace {

constexpr int FRAMES_BETWEEN_DRAWINGS = 15;

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

}  // namespace

void PrintBench(LevelPlay play, Span stages, std::optional<Span> seeds, std::ostream& out) {
    const Span plays = seeds.value_or(Span{int(play.setup.seed), int(play.setup.seed)});
    for (play.stage = stages.first; play.stage <= stages.last; ++play.stage) {
        // Loads are timed on the first seed. Each play's frames give their own percentiles, of which the middle one
        // stands for the level, so that one play's luck does not set its figure.
        double loadMs = 0;
        std::vector<double> p50s;
        std::vector<double> p99s;
        int drawCalls = 0;
        for (int seed = plays.first; seed <= plays.last; ++seed) {
            play.setup.seed = std::uint64_t(seed);
            Player player(play.setup);
            // A player has seen the "Game" scene's files before any level but the first, so they are read once
            // beforehand.
            play.Enter(player);
            play.Enter(player);

            // The frame that loads "Game" and the next, which loads the level.
            const bool isFirst = seed == plays.first;
            if (isFirst) loadMs = player.LastFrameMs();
            std::vector<double> frameMs;
            PlayToEnd(player, {}, [&](int frame) {
                if (frame == 0) {
                    if (isFirst) loadMs += player.LastFrameMs();
                } else {
                    frameMs.push_back(player.LastFrameMs());
                }
                if (frame % FRAMES_BETWEEN_DRAWINGS != 0) return;
                Graphics::Capture({.scale = 0.25f});
                drawCalls = std::max(drawCalls, Graphics::DrawCalls());
            });
            p50s.push_back(Percentile(frameMs, 50));
            p99s.push_back(Percentile(frameMs, 99));
        }
        out << fmt::format(R"({{"stage":{},"loadMs":{:.1f},"simP50Ms":{:.3f},"simP99Ms":{:.3f},"drawCalls":{}}})",
                           play.stage, loadMs, Percentile(p50s, 50), Percentile(p99s, 50), drawCalls)
            << std::endl;
    }
}

}  // namespace vermel
