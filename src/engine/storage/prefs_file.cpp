#include "engine/storage/prefs_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include <fmt/format.h>
#include <sys/file.h>
#include <yaml-cpp/yaml.h>

#include "engine/storage/files.h"
#include "engine/storage/parse_number.h"

namespace vermel {
namespace {

namespace fs = std::filesystem;

/// The 64-bit FNV-1a hash of the body, as a YAML comment of fixed length.
std::string ChecksumLine(std::string_view body) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : body) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("# checksum {:016x}\n", hash);
}

bool IsWhole(std::string_view text) {
    const size_t lineSize = ChecksumLine({}).size();
    return text.size() > lineSize && text.ends_with(ChecksumLine(text.substr(0, text.size() - lineSize)));
}

template <class T>
void EmitSection(YAML::Emitter& out, const char* name, const PrefsValues& values) {
    out << YAML::Key << name << YAML::Value << YAML::BeginMap;
    for (const auto& [key, value] : values) {
        const T* typed = std::get_if<T>(&value);
        if (!typed) continue;
        out << YAML::Key << YAML::DoubleQuoted << key << YAML::Value;
        if constexpr (std::is_arithmetic_v<T>) {
            out << fmt::to_string(*typed);
        } else {
            out << YAML::DoubleQuoted << *typed;
        }
    }
    out << YAML::EndMap;
}

template <class T>
void ParseSection(const YAML::Node& section, PrefsValues& values) {
    for (const auto& entry : section) {
        if constexpr (std::is_arithmetic_v<T>) {
            values[entry.first.Scalar()] = ParseNumber<T>(entry.second.Scalar()).value();
        } else {
            values[entry.first.Scalar()] = entry.second.Scalar();
        }
    }
}

std::string Encode(const PrefsValues& values) {
    YAML::Emitter out;
    out << YAML::BeginMap;
    EmitSection<int>(out, "ints", values);
    EmitSection<float>(out, "floats", values);
    EmitSection<std::string>(out, "texts", values);
    out << YAML::EndMap;
    const std::string body = fmt::format("{}\n", out.c_str());
    return body + ChecksumLine(body);
}

std::optional<PrefsValues> Decode(const std::optional<std::string>& text) {
    if (!text || !IsWhole(*text)) return std::nullopt;
    try {
        const YAML::Node root = YAML::Load(*text);
        PrefsValues values;
        ParseSection<int>(root["ints"], values);
        ParseSection<float>(root["floats"], values);
        ParseSection<std::string>(root["texts"], values);
        return values;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Moves a damaged file to a name that nothing else has. False when it is still in the way.
bool SetAside(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return true;

    fs::path aside;
    int number = 0;
    do {
        aside = fmt::format("{}.damaged-{}", path.string(), ++number);
    } while (fs::exists(aside, error));

    fs::rename(path, aside, error);
    if (error) {
        std::fprintf(stderr, "%s is damaged and cannot be set aside: %s\n", path.c_str(), error.message().c_str());
    } else {
        std::fprintf(stderr, "%s is damaged; it is kept as %s\n", path.c_str(), aside.c_str());
    }
    return !error;
}

}  // namespace

PrefsFile::PrefsFile(const fs::path& dataDir)
    : _path(dataDir / "prefs.yaml"), _fallbackPath(dataDir / "prefs.yaml.bak") {
    std::error_code error;
    fs::create_directories(dataDir, error);
    if (error) std::fprintf(stderr, "Cannot make the data folder %s: %s\n", dataDir.c_str(), error.message().c_str());

    // Locking the folder itself works when it is read-only, and leaves nothing behind after a crash.
    _lockedFolder.emplace(dataDir, O_RDONLY | O_DIRECTORY);
    if (_lockedFolder->IsOpen() && flock(_lockedFolder->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw DataFolderInUse(fmt::format("Another copy of the game is using the data folder {}", dataDir.string()));
    }
}

PrefsValues PrefsFile::Load() const {
    for (const fs::path& path : {_path, _fallbackPath}) {
        if (auto values = Decode(ReadFile(path))) return std::move(*values);
        SetAside(path);
    }
    return {};
}

bool PrefsFile::Save(const PrefsValues& values) const {
    const std::string text = Encode(values);
    if (ReadFile(_path) == text) return true;

    // Either file may have been damaged since it was loaded, and neither is ever overwritten in that state.
    bool isWhole[2];
    for (int i = 0; const fs::path& path : {_path, _fallbackPath}) {
        isWhole[i] = IsWhole(ReadFile(path).value_or(""));
        if (!isWhole[i++] && !SetAside(path)) return false;
    }
    // The last save becomes the fallback. Without one, as at the first save, the fallback is written first as a copy
    // of this save, so that from the first save on the folder holds two whole files.
    if (isWhole[0]) return WriteFileAtomically(_path, text, _fallbackPath);
    if (!isWhole[1] && !WriteFileAtomically(_fallbackPath, text)) return false;
    return WriteFileAtomically(_path, text);
}

}  // namespace vermel
