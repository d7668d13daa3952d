#include "common/probability_calclator.h"

#include <fmt/core.h>

namespace vermel {

bool ProbabilityCalclator::DetectFromPercent(float percent) {
    constexpr int MOST_DECIMALS = 7;  // A hundred times the scale must fit an int.
    const std::string text = fmt::format("{:.7g}", percent);
    const std::size_t point = text.find('.');
    const int decimals = point == text.npos ? 0 : std::min(int(text.size() - point - 1), MOST_DECIMALS);
    const float scale = std::pow(10.f, float(decimals));
    return float(Random::Range(0, int(scale) * 100)) < std::trunc(percent * scale);
}

}  // namespace vermel
