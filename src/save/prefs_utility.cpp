/*
 * Writes flags, decimals and dates as text in `Prefs` and parses them back, falling back to the
 * caller's default when parsing fails.
 */
#include "save/prefs_utility.h"

#include <fmt/format.h>

#include "engine/storage/parse_number.h"

namespace vermel {

void PrefsUtility::Save(std::string_view key, bool value) {
    Prefs::SetString(key, value ? key : "");
}

void PrefsUtility::Save(std::string_view key, Decimal value) {
    Prefs::SetString(key, fmt::to_string(value.value));
}

void PrefsUtility::Save(std::string_view key, DateTime value) {
    Prefs::SetString(key, fmt::to_string(value.ToBinary()));
}

bool PrefsUtility::Load(std::string_view key, bool defaultValue) {
    // A stored false is an empty text, so only `HasKey` tells it from a missing key.
    return Prefs::HasKey(key) ? !Prefs::GetString(key).empty() : defaultValue;
}

Decimal PrefsUtility::Load(std::string_view key, Decimal defaultValue) {
    return {ParseNumber<long double>(Prefs::GetString(key)).value_or(defaultValue.value)};
}

DateTime PrefsUtility::Load(std::string_view key, DateTime defaultValue) {
    const auto binary = ParseNumber<std::int64_t>(Prefs::GetString(key));
    // The default covers both a text that is no number and a number that is no date.
    return binary ? DateTime::FromBinary(*binary).value_or(defaultValue) : defaultValue;
}

}  // namespace vermel
