#pragma once

#include <string>

namespace vermel {

/// The running program's assets: beside it in a build tree, or in ../share/vermel once installed. Throws without any.
std::string FindAssetFolder();

}  // namespace vermel
