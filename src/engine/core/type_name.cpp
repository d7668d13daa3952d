/*
 * Demangles a runtime type's name and cuts it down to the bare class.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace vermel {

std::string ShortTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    std::string name = full ? full.get() : type.name();
    std::erase(name, '*');
    // Searching back from the first '<' skips colons in template arguments. With no colon, npos +
    // 1 is 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace vermel
