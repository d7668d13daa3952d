#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vermel {

/// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step: a kill, a power cut or a full disk leaves the old bytes or the new, never a part.
/// A failure is reported on stderr and gives false.
///
/// With `keepOldAs` the old file moves there just before the new one takes its place, so a reader that misses `path`
/// must look there.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const std::filesystem::path& keepOldAs = {});

}  // namespace vermel
