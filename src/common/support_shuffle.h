#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace vermel {

/// Shuffles lists in place, with a generator of its own that follows from the run's seed.
class SupportShuffle {
public:
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        DrawSwaps(list.size(), [&](size_t a, size_t b) { std::swap(list[a], list[b]); });
    }

    /// Shuffles two lists alike, so that they stay paired, and never leaves the first pair in front.
    /// Throws unless `list` has two elements or more and `list1` at least as many.
    template <class T, class U>
    static void Shuffles(std::vector<T>& list, std::vector<U>& list1) {
        if (list.size() < 2 || list1.size() < list.size()) throw Error("Shuffles needs at least two whole pairs");
        DrawSwapsMovingFirst(list.size(), [&](size_t a, size_t b) {
            std::swap(list[a], list[b]);
            std::swap(list1[a], list1[b]);
        });
    }

private:
    using Swap = std::function<void(size_t, size_t)>;

    static void DrawSwaps(size_t count, const Swap& swap);
    static void DrawSwapsMovingFirst(size_t count, const Swap& swap);
};

}  // namespace vermel
