#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/storage/descriptor.h"
#include "engine/storage/prefs.h"

namespace vermel {

using PrefsValues = std::map<std::string, Prefs::Value, std::less<>>;

/// The preferences on disk: "prefs.yaml", closed by a checksum line, and the save before it as "prefs.yaml.bak" (after
/// the first save, a copy of it).
/// A file that fails its checksum is renamed to "<name>.damaged-<n>". The folder is locked while this lives.
class PrefsFile {
public:
    /// Throws DataFolderInUse.
    explicit PrefsFile(const std::filesystem::path& dataDir);

    /// The newest save that is whole; empty when there is none.
    PrefsValues Load() const;
    bool Save(const PrefsValues& values) const;

private:
    std::filesystem::path _path;
    std::filesystem::path _fallbackPath;
    std::optional<Descriptor> _lockedFolder;
};

}  // namespace vermel
