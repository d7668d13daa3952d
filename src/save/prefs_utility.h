#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"
#include "engine/storage/base64.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/prefs.h"

namespace vermel {

/// A number that is stored as its decimal digits.
struct Decimal {
    long double value = 0;
};

/// Keeps more kinds of value in `Prefs` than the three it knows. These encodings are the format of saved progress.
///
/// Nothing here writes to disk. A missing key, or a text that does not decode, loads as the default or as empty.
class PrefsUtility {
public:
    static void Save(std::string_view key, int value) { Prefs::SetInt(key, value); }
    static void Save(std::string_view key, float value) { Prefs::SetFloat(key, value); }
    static void Save(std::string_view key, std::string_view value) { Prefs::SetString(key, value); }
    static void Save(std::string_view key, const char* value) { Prefs::SetString(key, value); }
    /// True is the key's own text, false the empty text.
    static void Save(std::string_view key, bool value);
    static void Save(std::string_view key, Decimal value);
    /// The digits of `DateTime::ToBinary`.
    static void Save(std::string_view key, DateTime value);

    static int Load(std::string_view key, int defaultValue) { return Prefs::GetInt(key, defaultValue); }
    static float Load(std::string_view key, float defaultValue) { return Prefs::GetFloat(key, defaultValue); }
    static std::string Load(std::string_view key, std::string_view defaultValue) {
        return Prefs::GetString(key, defaultValue);
    }
    static std::string Load(std::string_view key, const char* defaultValue) {
        return Prefs::GetString(key, defaultValue);
    }
    static bool Load(std::string_view key, bool defaultValue);
    static Decimal Load(std::string_view key, Decimal defaultValue);
    static DateTime Load(std::string_view key, DateTime defaultValue);

    template <class T>
    static void SaveList(std::string_view key, const std::vector<T>& list) {
        Prefs::SetString(key, Serialize(list));
    }
    template <class K, class V>
    static void SaveDict(std::string_view key, const std::map<K, V>& dictionary) {
        Prefs::SetString(key, Serialize(dictionary));
    }

    template <class T>
    static std::vector<T> LoadList(std::string_view key) {
        return LoadCollection<std::vector<T>>(key);
    }
    template <class K, class V>
    static std::map<K, V> LoadDict(std::string_view key) {
        return LoadCollection<std::map<K, V>>(key);
    }

    /// A list or a dictionary as Base64 of its MS-NRBF message.
    template <class Collection>
    static std::string Serialize(const Collection& collection) {
        return EncodeBase64(nrbf::Write(collection));
    }

    template <class Collection>
    static std::optional<Collection> Deserialize(std::string_view text) {
        const std::optional<std::string> bytes = DecodeBase64(text);
        return bytes ? nrbf::Read<Collection>(*bytes) : std::nullopt;
    }

private:
    template <class Collection>
    static Collection LoadCollection(std::string_view key) {
        return Deserialize<Collection>(Prefs::GetString(key)).value_or(Collection());
    }
};

}  // namespace vermel
