/*
 * Carries out requests to the device through whichever functions its host has set, and reads a
 * language and a screen size from text. A missing browser or rumble is passed over silently, while
 * the two parsers throw on text that they cannot use.
 */
#include "engine/host/device.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/per_run.h"

namespace vermel {
namespace {

constexpr int SMALLEST_SIDE = 100;
constexpr int LARGEST_SIDE = 8192;

PerRun<Device> current;

/// 0 unless the whole text is a sensible side.
int ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no digit, so "750px" fails the comparison with
    // the end. On overflow `side` stays 0 and fails the lower limit.
    return std::from_chars(text.data(), end, side).ptr == end && side >= SMALLEST_SIDE && side <= LARGEST_SIDE ? side
                                                                                                               : 0;
}

}  // namespace

Device& Device::Current() {
    return *current;
}

std::int64_t Device::LocalMicroseconds() const {
    if (clock) return clock();
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The zone's offset is added to the count itself: at UTC+9 the result is 32,400 s ahead of
    // UTC.
    return duration_cast<microseconds>(now.time_since_epoch() + seconds(local.tm_gmtoff)).count();
}

bool Device::OpenUrl(std::string_view url) const {
    // Without "://" the whole text becomes the scheme. A bare "http" then fails the length test
    // below, as 4 <= 4 + 3.
    std::string scheme(url.substr(0, url.find("://")));
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    const bool isPrintable = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 127; });
    if ((scheme != "http" && scheme != "https") || url.size() <= scheme.size() + 3 || !isPrintable) return false;
    if (browser) browser(std::string(url));
    // True means that the address was acceptable, even when no browser is set.
    return true;
}

void Device::Vibrate(float seconds) const {
    if (rumble) rumble(seconds);
}

Language ParseLanguage(std::string_view code) {
    if (code == "en") return Language::English;
    if (code == "ja") return Language::Japanese;
    if (code == "zh") return Language::ChineseSimplified;
    if (code == "ko") return Language::Korean;
    throw Error(fmt::format("\"{}\" is not a language; there are en, ja, zh and ko", code));
}

void ParseScreenSize(std::string_view text, Device& device) {
    const std::size_t cross = text.find('x');
    const int width = ParseSide(text.substr(0, cross));
    const int height = cross == text.npos ? 0 : ParseSide(text.substr(cross + 1));
    if (width == 0 || height == 0)
        throw Error(fmt::format("\"{}\" is not a size such as 750x1334, with sides from {} to {}", text, SMALLEST_SIDE,
                                LARGEST_SIDE));
    // Written only after both sides have passed, so a throw leaves the device as it was.
    device.width = width;
    device.height = height;
}

}  // namespace vermel
