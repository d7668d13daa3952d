#pragma once

#include <optional>

#include "engine/host/device.h"

namespace vermel {

/// What the command line asks for.
struct DesktopOptions {
    /// Nothing after printing the help or the version. Throws for a bad option.
    static std::optional<DesktopOptions> Parse(int argc, const char* const* argv);

    Device device;
    bool fullscreen = false;
};

}  // namespace vermel
