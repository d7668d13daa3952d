#pragma once

namespace vermel {

/// Marks an enum setting that is edited as a set of flags. Scene files need no mark: they give such a setting as a
/// list.
struct EnumFlagsAttribute {};

}  // namespace vermel
