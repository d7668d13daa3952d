#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings.h"

namespace vermel {

class Component;

/// What a component lets others call by name: click targets, delayed calls and messages.
class Operations {
public:
    using Call = std::function<void(const std::string& text)>;

    /// `method` takes nothing, or the text of a message.
    template <class Owner, class Method>
    void Add(std::string_view name, Owner* owner, Method method) {
        _entries.push_back({name, [owner, method]([[maybe_unused]] const std::string& text) {
                                if constexpr (std::is_invocable_v<Method, Owner*>)
                                    std::invoke(method, owner);
                                else
                                    std::invoke(method, owner, text);
                            }});
    }

    /// Empty when `component` has no such operation.
    static Call Find(Component& component, std::string_view name);

private:
    struct Entry {
        std::string_view name;
        Call call;
    };
    std::vector<Entry> _entries;
};

/// A setting that binds operations by name: "Close", "Hud.ResumeTouched", or a list of such. Without an object in
/// front, the operation is looked for on the owner and then on the objects above it.
class Actions {
public:
    struct Binding {
        Ref<Component> target;
        std::string operation;
    };

    /// Calls each bound operation whose component still exists.
    void Run(const std::string& text = {}) const;

    std::vector<Binding> bindings;
};

template <>
struct SettingType<Actions> {
    static void Read(Actions& value, const Data& data, SceneObject* owner);
    static void Repoint(Actions& value, const CopyMap& copies);
};

/// Calls the operation on every component of the first active object of that name. False when nothing received it.
bool SendMessage(std::string_view objectName, std::string_view operation, const std::string& text = {});
bool SendMessage(SceneObject& object, std::string_view operation, const std::string& text = {});

}  // namespace vermel
