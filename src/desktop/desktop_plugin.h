#pragma once

#include "platform/plugin.h"

namespace vermel {

/// The platform's services on a desktop, with no network: the rewarded video is a clip of our own, a share goes to the
/// clipboard and vibration to a rumble device. It collects nothing, so it never asks for consent, and ignores all else.
class DesktopPlugin : public Plugin {
public:
    bool HasClass(std::string_view className) const override { return className == AD_CLASS; }
    Result Call(std::string_view className, std::string_view method, const Arguments& arguments) override;
};

}  // namespace vermel
