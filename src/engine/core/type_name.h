#pragma once

#include <string>
#include <typeinfo>

namespace vermel {

/// The name of a class, or of the class that a pointer points to, without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace vermel
