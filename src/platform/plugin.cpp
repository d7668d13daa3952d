/*
 * Holds the run's one plugin and passes calls on to it by class and method name.
 */
#include "platform/plugin.h"

#include "engine/core/per_run.h"

namespace vermel {
namespace {

PerRun<std::unique_ptr<Plugin>> installed;

}  // namespace

void Plugin::Install(std::unique_ptr<Plugin> plugin) {
    *installed = std::move(plugin);
}

// The class is looked up just once, here, so an object made before Install stays empty.
PluginClass::PluginClass(std::string_view name) : _name(*installed && (*installed)->HasClass(name) ? name : "") {}

Plugin::Result PluginClass::Call(std::string_view method, const Plugin::Arguments& arguments) const {
    return *this ? (*installed)->Call(_name, method, arguments) : Plugin::Result();
}

}  // namespace vermel
