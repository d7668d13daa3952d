/*
 * Keeps the preferences in one map for the whole process, next to the PrefsFile that holds the
 * folder. Getters and setters touch only the map; Open fills it from the file, and Save hands the
 * whole map back.
 */
#include "engine/storage/prefs.h"

#include <memory>

#include "engine/storage/prefs_file.h"

namespace vermel {
namespace {

PrefsValues values;
std::unique_ptr<PrefsFile> file;

template <class T>
T Get(std::string_view key, T defaultValue) {
    // get_if gives null for a null pointer too, so a missing key and a value of another type both
    // end in the default.
    const T* value = std::get_if<T>(Prefs::Find(key));
    return value ? *value : defaultValue;
}

}  // namespace

void Prefs::Open(const std::filesystem::path& dataDir) {
    // Drops the old PrefsFile before the new one tries its lock. If that throws, the store stays
    // empty and in memory.
    Close();
    file = std::make_unique<PrefsFile>(dataDir);
    values = file->Load();
}

void Prefs::Close() {
    values.clear();
    file.reset();
}

bool Prefs::Save() {
    // With no folder open there is nothing to write, which counts as success.
    return !file || file->Save(values);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Get(key, defaultValue);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}

const Prefs::Value* Prefs::Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

bool Prefs::HasKey(std::string_view key) {
    return values.contains(key);
}

void Prefs::SetInt(std::string_view key, int value) {
    values[std::string(key)] = value;
}

void Prefs::SetFloat(std::string_view key, float value) {
    values[std::string(key)] = value;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
}

void Prefs::DeleteKey(std::string_view key) {
    values.erase(std::string(key));
}

void Prefs::DeleteAll() {
    values.clear();
}

}  // namespace vermel
