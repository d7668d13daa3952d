#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vermel {

/// The platform's services: ads, analytics, leaderboard, sharing. They are called by class and method name, and answer
/// through `Engine::PostMessage`. The game also runs without any.
class Plugin {
public:
    static constexpr std::string_view AD_CLASS = "com.service.ad.AdManager";
    static constexpr std::string_view CHANNEL_CLASS = "com.common.vermel.TheVermelManager";

    using Argument = std::variant<int, std::string>;
    using Arguments = std::vector<Argument>;
    using Result = std::variant<std::monostate, bool, std::string>;

    /// For the rest of this run. The host calls it between making the `Engine` and booting it.
    static void Install(std::unique_ptr<Plugin> plugin);

    virtual ~Plugin() = default;
    virtual bool HasClass(std::string_view className) const = 0;
    virtual Result Call(std::string_view className, std::string_view method, const Arguments& arguments) = 0;
};

/// One class of the plugin. Where there is no such class it is empty, and calls to it are skipped.
class PluginClass {
public:
    PluginClass() = default;
    explicit PluginClass(std::string_view name);

    explicit operator bool() const { return !_name.empty(); }
    Plugin::Result Call(std::string_view method, const Plugin::Arguments& arguments = {}) const;

private:
    std::string _name;
};

}  // namespace vermel
