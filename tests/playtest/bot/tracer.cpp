/*
 * Plays one stroke as a finger would, a single point per call of Act. The first calls only wait;
 * then the whole way is planned at once from the hint line or a free spot, and each further call
 * sends the next point, turned into pixels by the main camera, to the player. The finger lifts on
 * the call after the last point, and later calls do nothing.
 */
#include "playtest/bot/tracer.h"

#include "app/cache_data.h"
#include "drawmode/pencil/pencil_manager.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/path.h"

namespace vermel {
namespace {

constexpr int FRAMES_TO_LOOK = 24;
constexpr float STEP = 0.08f;  // A frame: about three quarters of a screen's width a second.
constexpr float WOBBLE = 0.05f;
constexpr int FRAMES_A_WOBBLE = 5;
constexpr float DASH = 0.2f;

bool IsFree(Vec2 point) {
    return !Physics::OverlapPoint(point, PencilManager::Obstacles());
}

std::vector<Vec2> Trace(const Path& path) {
    // Rounding up keeps a step from being longer than STEP: a length of 1 gives 13 steps and 14
    // points. The minimum of 1 avoids a division by zero for a path without length.
    const int steps = std::max(1, int(std::ceil(path.Length() / STEP)));
    std::vector<Vec2> way;
    for (int i = 0; i <= steps; ++i) way.push_back(path.At(float(i) / float(steps)));
    return way;
}

/// Drifts from one random offset to the next. The hand has a generator of its own, so that it leaves the game's draws
/// as they would be without it.
std::vector<Vec2> Wobbled(std::vector<Vec2> way, std::uint64_t seed) {
    constexpr std::uint64_t HAND = 0x68616e64;
    RandomGenerator random(seed ^ HAND);
    const auto draw = [&] { return Direction(random.Range(0.f, 360.f)) * WOBBLE; };
    Vec2 from, to = draw();
    for (std::size_t i = 0; i < way.size(); ++i) {
        // At point 0 this already replaces the zero `from`, so the stroke starts at a random
        // offset.
        if (i % FRAMES_A_WOBBLE == 0) from = std::exchange(to, draw());
        way[i] += Lerp(from, to, float(i % FRAMES_A_WOBBLE) / FRAMES_A_WOBBLE);
    }
    return way;
}

std::vector<Vec2> DashAcross(const std::vector<Vec2>& way) {
    // Searches from the middle towards the end for the first place with both dash ends free.
    for (std::size_t i = way.size() / 2; i + 1 < way.size(); ++i) {
        const Vec2 across = Rotated(Normalized(way[i + 1] - way[i]), 90) * DASH;
        if (IsFree(way[i] + across) && IsFree(way[i] - across))
            return {way[i] + across, way[i] + across / 2.f, way[i] - across / 2.f, way[i] - across};
    }
    throw Error("there is no room to draw across the hint");
}

Vec2 FreePoint() {
    Vec2 point(2.6f, 4.2f);
    while (!IsFree(point)) point.y -= 0.3f;
    return point;
}

}  // namespace

const std::vector<Vec2>& Tracer::HintPoints() {
    return PencilManager::HintOf(CacheData::StageNo())->Get<LineRenderer>()->Points();
}

std::vector<Vec2> Tracer::Plan() const {
    if (_stroke == Stroke::Tap) return {FreePoint()};
    const std::vector<Vec2> way = Trace(Path(HintPoints(), PathKind::Linear));
    return _stroke == Stroke::WobblyHint   ? Wobbled(way, _player.Seed())
           : _stroke == Stroke::AcrossHint ? DashAcross(way)
                                           : way;
}

void Tracer::Act() {
    const int index = _frame++ - FRAMES_TO_LOOK;
    // Call 25 is the first with index 0.
    if (index == 0) _way = Plan();
    if (index < 0 || index > int(_way.size())) return;
    // A tap has one point, so it goes down at index 0 and up at index 1.
    if (index == int(_way.size())) return _player.Up();
    const Vec2 pixel = Camera::Main()->WorldToScreen(_way[index]);
    index == 0 ? _player.Down(pixel) : _player.MoveTo(pixel);
}

}  // namespace vermel
