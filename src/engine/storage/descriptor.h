#pragma once

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace vermel {

/// An open file or folder, closed at the end of its scope and never passed on to a child program.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

}  // namespace vermel
