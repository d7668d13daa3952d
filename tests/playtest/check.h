#pragma once

#include <iosfwd>
#include <string>

namespace vermel {

/// Builds every scene and template under an asset folder, reports each broken one, and lists the components that
/// nothing places. False when something is broken.
bool CheckAssets(const std::string& assetFolder, std::ostream& out);

}  // namespace vermel
