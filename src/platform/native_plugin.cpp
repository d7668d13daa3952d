/*
 * Sends the wrappers' calls to the one shared plugin object, choosing the method name by language
 * or by whether there is a picture.
 */
#include "platform/native_plugin.h"

#include "engine/host/device.h"
#include "platform/common_native_manager.h"

namespace vermel {

void NativePlugin::Init(std::string_view androindClassName) {
    if (!androindClassName.empty()) _androidPlugin = PluginClass(Plugin::AD_CLASS);
}

void NativePlugin::Call(std::string_view method, const Plugin::Arguments& arguments) {
    CommonNativeManager::Instance()->CommonAndroidPlugin().Call(method, arguments);
}

void CommonNativePlugin::ShowCommonWeb() {
    Call(Device::Current().language == Language::Japanese ? "showCommonWebJPN" : "showCommonWebUSA");
}

void SharePlugin::Tweet(const std::string& text, const std::string& path) {
    // The lambda copies both strings, because the caller's may be gone by the time it runs.
    After(1, [=, this] { DoTweet(text, path); });
}

void SharePlugin::DoTweet(const std::string& text, const std::string& path) {
    path.empty() ? Call("launchTwitterWithMessage", {text}) : Call("launchTwitterWithImage", {text, path});
}

}  // namespace vermel
