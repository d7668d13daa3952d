/*
 * Draws numbers from two generators held for the run: one decides play, the other only seeds
 * forks, so taking a fork leaves the play sequence as it was.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace vermel {
namespace {

struct Generators {
    RandomGenerator play;
    RandomGenerator forks{~0ull};
};
PerRun<Generators> generators;

}  // namespace

// SplitMix64: neighbouring seeds give unrelated draws from the first one on.
std::uint32_t RandomGenerator::Next() {
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return std::uint32_t((z ^ z >> 31) >> 32);
}

int RandomGenerator::Range(int min, int max) {
    // 64 bits wide, as `max - min` may not fit an int. The next line scales a 32-bit draw to the
    // span: a draw of 0x80000000 with a span of 10 gives 5.
    const std::int64_t span = std::int64_t(max) - min;
    const auto offset = std::int64_t(std::uint64_t(Next()) * std::uint64_t(std::abs(span)) >> 32);
    // With `max` below `min` it counts down from `min`, still without reaching `max`.
    return int(span < 0 ? min - offset : min + offset);
}

float RandomGenerator::Range(float min, float max) {
    // 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the largest draw reach `max`.
    return std::lerp(min, max, float(Next() >> 8) / float((1 << 24) - 1));
}

void Random::Seed(std::uint64_t seed) {
    *generators = {RandomGenerator(seed), RandomGenerator(~seed)};
}
RandomGenerator Random::Fork() {
    return RandomGenerator(generators->forks.Next());
}
int Random::Range(int min, int max) {
    return generators->play.Range(min, max);
}
float Random::Range(float min, float max) {
    return generators->play.Range(min, max);
}

Vec2 Random::Range(Vec2 min, Vec2 max) {
    const float x = Range(min.x, max.x);
    return {x, Range(min.y, max.y)};
}

}  // namespace vermel
