/*
 * Connects operation names in data to components and calls them. Reading a setting resolves each
 * name to a component at once, and fails if none offers it. A binding keeps the component and the
 * name rather than a callable, so `Run` asks the component again through `Operations::Find` at
 * each call. `SendMessage` builds temporary bindings and runs them the same way.
 */
#include "engine/core/operations.h"

#include <fmt/core.h>

#include "engine/core/lifecycle.h"
#include "engine/core/scene_file.h"

namespace vermel {
namespace {

Ref<Component> FindReceiver(const SceneObject& object, std::string_view operation) {
    for (const auto& component : object.Components())
        if (Operations::Find(*component, operation)) return component.get();
    return {};
}

Actions::Binding Bind(const Data& data, SceneObject* owner) {
    const std::string& text = data.AsText();
    // Splitting at the last dot leaves earlier dots to the object's part. Without a dot, `npos` +
    // 1 wraps to 0 and the operation is the whole text.
    const std::size_t dot = text.rfind('.');
    Actions::Binding binding{.operation = text.substr(dot + 1)};
    if (dot != std::string::npos) {
        binding.target = FindReceiver(SceneFile::Resolve(text.substr(0, dot), data, owner), binding.operation);
    } else {
        // The nearest object wins: the search stops at the first one, from the owner upwards, that
        // has the operation.
        for (Ref<SceneObject> object = owner; object && !binding.target; object = object->Parent())
            binding.target = FindReceiver(*object, text);
    }
    if (!binding.target) data.Fail(fmt::format("nothing has the operation \"{}\"", text));
    return binding;
}

}  // namespace

Operations::Call Operations::Find(Component& component, std::string_view name) {
    // The component lists its operations afresh for each lookup. If a name was added twice, the
    // first entry is used.
    Operations operations;
    component.Expose(operations);
    const auto found = std::ranges::find(operations._entries, name, &Entry::name);
    return found != operations._entries.end() ? std::move(found->call) : Call();
}

void Actions::Run(const std::string& text) const {
    // The loop runs over a copy, because an operation may change or destroy these very bindings.
    // Each target is checked just before its call, as an earlier one may have removed it.
    for (const auto held = bindings; const Binding& binding : held)
        if (binding.target)
            Guarded(*binding.target, [&] { Operations::Find(*binding.target, binding.operation)(text); });
}

void SettingType<Actions>::Read(Actions& value, const Data& data, SceneObject* owner) {
    value.bindings.clear();
    if (data.IsText())
        value.bindings.push_back(Bind(data, owner));
    else if (!data.IsNothing())
        for (const Data& item : data.AsList()) value.bindings.push_back(Bind(item, owner));
}

void SettingType<Actions>::Repoint(Actions& value, const CopyMap& copies) {
    for (auto& binding : value.bindings) Settings::Repoint(binding.target, copies);
}

bool SendMessage(std::string_view objectName, std::string_view operation, const std::string& text) {
    const auto object = FindObject(objectName);
    return object && SendMessage(*object, operation, text);
}

bool SendMessage(SceneObject& object, std::string_view operation, const std::string& text) {
    Actions receivers;
    for (const auto& component : object.Components())
        if (Operations::Find(*component, operation))
            receivers.bindings.push_back({component.get(), std::string(operation)});
    // Receivers are all gathered before the first runs, so an operation that adds or removes
    // components cannot upset the loop above. The result tells that receivers were found, even if
    // one of them threw.
    receivers.Run(text);
    return !receivers.bindings.empty();
}

}  // namespace vermel
