#pragma once

#include "app/project_setting.h"
#include "app/singleton_component.h"

namespace vermel {

class SharePlugin;

/// Shares a text and a picture through the plugin.
class ShareManager : public SingletonComponent<ShareManager> {
public:
    void Tweet(ShareLocation location);

protected:
    void Init() override;

private:
    Ref<SharePlugin> _sharePlugin;
};

}  // namespace vermel
