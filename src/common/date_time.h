#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vermel {

/// A moment on the device's local wall clock.
class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr double SECONDS_PER_DAY = 24 * 60 * 60;

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime Now();

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * SECONDS_PER_DAY); }
    /// Negative when `earlier` is in fact later.
    double SecondsSince(DateTime earlier) const;
    double DaysSince(DateTime earlier) const { return SecondsSince(earlier) / SECONDS_PER_DAY; }
    auto operator<=>(const DateTime&) const = default;

    /// The stored form: two bits of kind, then the ticks from the year 1 to the same instant in universal time.
    std::int64_t ToBinary() const;
    /// Nothing when it lies outside the years 1 to 9999.
    static std::optional<DateTime> FromBinary(std::int64_t binary);

    /// "2024-02-29 13:05:00" in every locale, cut to the second.
    std::string ToText() const;
    static std::optional<DateTime> FromText(std::string_view text);

private:
    explicit DateTime(Ticks since1970) : _since1970(since1970) {}

    Ticks _since1970{};
};

}  // namespace vermel
