/*
 * Reads files whole and replaces them by writing a temporary file and renaming it, so half-written
 * contents never appear under the real name. Failures come back as an empty result or false.
 */
#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/storage/descriptor.h"

namespace vermel {
namespace {

/// On failure errno says why.
bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return false;
    while (!bytes.empty()) {
        // A write may take only part of the bytes or be interrupted by a signal, so the loop goes
        // on with what is left.
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.Number()) == 0;
}

bool MoveIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 || errno == ENOENT;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;

    std::string bytes;
    std::array<char, 16384> chunk;
    // A count of 0 is the end of the file; an interrupted read is tried again.
    while (const ssize_t count = read(file.Number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk.data(), count);
    }
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const std::filesystem::path& keepOldAs) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    // Each step runs only if the one before it worked, so the old file is not moved until the new
    // bytes are synced.
    const bool isReplaced = WriteAndSync(temporary, bytes) && (keepOldAs.empty() || MoveIfPresent(path, keepOldAs)) &&
                            std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!isReplaced) {
        // Read before `unlink`, which may change errno.
        const char* reason = std::strerror(errno);
        std::fprintf(stderr, "Cannot write %s: %s\n", path.c_str(), reason);
        unlink(temporary.c_str());
        return false;
    }

    // Makes the new name itself survive a power cut. Some file systems cannot sync a folder, which is no failure.
    const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder.Number());
    return true;
}

}  // namespace vermel
