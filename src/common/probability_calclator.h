#pragma once

#include <map>

#include "engine/core/random.h"

namespace vermel {

class ProbabilityCalclator {
public:
    /// True that many times in a hundred, to as many decimals as the percent is written with.
    static bool DetectFromPercent(float percent);
    static bool DetectFromPercent(int percent) { return DetectFromPercent(float(percent)); }

    /// A key, drawn by its weight. The map must not be empty.
    template <class Key, class Weight>
    static Key DetermineFromDict(const std::map<Key, Weight>& weights) {
        float sum = 0;
        for (const auto& entry : weights) sum += float(entry.second);
        float left = Random::Range(0.f, sum);
        for (const auto& [key, weight] : weights)
            if ((left -= float(weight)) < 0) return key;
        return weights.begin()->first;
    }
};

}  // namespace vermel
