#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace vermel {

/// A small generator that gives the same draws for the same seed on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint32_t Next();
    /// From `min` up to but not including `max`; equal bounds give `min`.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

/// The draws that decide play, seeded by the host.
class Random {
public:
    static void Seed(std::uint64_t seed);
    /// A generator of its own for draws that must not disturb play, such as particles. It follows from the seed.
    static RandomGenerator Fork();

    /// From `min` up to but not including `max`; equal bounds give `min`.
    static int Range(int min, int max);
    /// Both ends included.
    static float Range(float min, float max);
    /// Each axis on its own, x first.
    static Vec2 Range(Vec2 min, Vec2 max);
    /// An even chance.
    static bool Coin() { return Range(0, 100) < 50; }

    template <class List>
    static int Index(const List& list) {
        return Range(0, int(std::size(list)));
    }
    /// Throws for an empty list.
    template <class List>
    static auto Pick(const List& list) {
        return list.at(Index(list));
    }
};

}  // namespace vermel
