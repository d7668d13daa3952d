#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace vermel {

/// Another copy of the game is using the data folder.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The player's preferences: ints, floats and UTF-8 texts under text keys, written to disk by Save() alone.
///
/// A key holds one value; reading it as another type gives the default. The store belongs to the host and outlives a
/// run of the game. While no folder is open it starts empty and lives in memory.
class Prefs {
public:
    using Value = std::variant<int, float, std::string>;

    /// Closes the store, takes the folder (making it if need be) and loads what was last saved there.
    /// Throws DataFolderInUse. Any other trouble is reported on stderr and the game can still be played.
    static void Open(const std::filesystem::path& dataDir);
    /// Forgets every value, saved or not, and lets go of the folder. Does not save.
    static void Close();
    /// False when the write failed, which is also reported on stderr. What was saved before is never lost.
    static bool Save();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    /// The value whatever its type, or null. Valid until the store next changes.
    static const Value* Find(std::string_view key);
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace vermel
