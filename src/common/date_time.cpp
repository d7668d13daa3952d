/*
 * Holds a local wall-clock time as ticks since 1970 and converts it to and from a 64-bit number
 * and a fixed-width text. The number counts from the year 1 in universal time, so writing and
 * reading it go through the device's time zone; the text stays local. Both readers return nothing
 * for input they cannot accept.
 */
#include "common/date_time.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/host/device.h"
#include "engine/storage/parse_number.h"

namespace vermel {
namespace {

namespace chrono = std::chrono;
using Ticks = DateTime::Ticks;

constexpr Ticks StartOfDay(int year, int month, int day) {
    return chrono::sys_days(chrono::year(year) / month / day).time_since_epoch();
}

constexpr Ticks YEAR_1 = StartOfDay(1, 1, 1);
constexpr Ticks YEAR_10000 = StartOfDay(10000, 1, 1);

// The top bit marks a local time and makes the signed number negative, which is what `FromBinary`
// tests. The low 62 bits hold the ticks.
constexpr std::uint64_t LOCAL_KIND = 1ull << 63;
constexpr std::int64_t TICKS_MASK = (1ll << 62) - 1;

// Rounds down rather than towards zero, so half a second before 1970 gives -1, not 0.
std::time_t WholeSeconds(Ticks ticks) {
    return chrono::floor<chrono::seconds>(ticks).count();
}

// `gmtime_r` applies no zone, which is right for ticks that are local already.
std::tm Calendar(Ticks since1970) {
    const std::time_t seconds = WholeSeconds(since1970);
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    return calendar;
}

Ticks ToUniversal(Ticks local) {
    std::tm calendar = Calendar(local);
    // Lets `mktime` work out whether summer time applies.
    calendar.tm_isdst = -1;
    // Only the zone's shift is added, which keeps the fraction of a second. Two hours east, 12:00
    // local gives 10:00 from `mktime`, a shift of -7200.
    return local + chrono::seconds(std::mktime(&calendar) - WholeSeconds(local));
}

Ticks ToLocal(Ticks universal) {
    const std::time_t seconds = WholeSeconds(universal);
    std::tm calendar{};
    // `localtime_r` need not read the zone setting by itself.
    tzset();
    localtime_r(&seconds, &calendar);
    return universal + chrono::seconds(calendar.tm_gmtoff);
}

}  // namespace

// Parts are simply added up, so an hour of 25 runs into the next day. `FromText` relies on this to
// expose bad fields.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : _since1970(StartOfDay(year, month, day) + chrono::hours(hour) + chrono::minutes(minute) +
                 chrono::seconds(second)) {}

DateTime DateTime::Now() {
    return DateTime(chrono::microseconds(Device::Current().LocalMicroseconds()));
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(_since1970 + chrono::round<Ticks>(chrono::duration<double>(seconds)));
}

// Negative when `earlier` is in fact the later one.
double DateTime::SecondsSince(DateTime earlier) const {
    return chrono::duration<double>(_since1970 - earlier._since1970).count();
}

std::int64_t DateTime::ToBinary() const {
    return static_cast<std::int64_t>(LOCAL_KIND | ((ToUniversal(_since1970) - YEAR_1).count() & TICKS_MASK));
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    Ticks ticks(binary & TICKS_MASK);
    // Without the mark the ticks are taken as they stand, with no zone applied.
    const bool isLocal = binary < 0;
    // East of Greenwich the first hours of the year 1 fall before it in universal time, and were wrapped round.
    if (isLocal && ticks > Ticks(TICKS_MASK) - chrono::days(1)) ticks -= Ticks(TICKS_MASK + 1);

    const Ticks since1970 = isLocal ? ToLocal(YEAR_1 + ticks) : YEAR_1 + ticks;
    // Years outside 1 to 9999 are refused, which also keeps the year within the four digits of
    // `ToText`.
    if (since1970 < YEAR_1 || since1970 >= YEAR_10000) return std::nullopt;
    return DateTime(since1970);
}

std::string DateTime::ToText() const {
    const std::tm calendar = Calendar(_since1970);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", calendar.tm_year + 1900, calendar.tm_mon + 1,
                       calendar.tm_mday, calendar.tm_hour, calendar.tm_min, calendar.tm_sec);
}

std::optional<DateTime> DateTime::FromText(std::string_view text) {
    // The length is checked first, so each `substr` below starts inside the text.
    if (text.size() != std::string_view("YYYY-MM-DD hh:mm:ss").size()) return std::nullopt;
    const auto field = [&](size_t at, size_t size) { return ParseNumber<int>(text.substr(at, size)).value_or(0); };
    // "2023-02-30 10:00:00" becomes 2 March here, and its text then differs from the input.
    const DateTime parsed(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));
    // Writing it back shows up a wrong separator, a field that is no number and a 30th of February alike.
    if (parsed.ToText() != text) return std::nullopt;
    return parsed;
}

}  // namespace vermel
