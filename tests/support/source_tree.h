#pragma once

#include <string>

namespace vermel {

/// The full path of a file or folder of the source tree, such as "assets".
std::string InSourceTree(const std::string& path);

}  // namespace vermel
