#pragma once

#include "engine/ui/scroll_view.h"

namespace vermel {

/// Adapts a menu to a screen more than twice as tall as it is wide.
class SupportiPhoneX : public Component {
public:
    static bool IsTall();

    void Describe(Settings& settings) override;
    void OnCreated() override;

private:
    Ref<ScrollView> scrollViewPanel;
    std::vector<Ref<SceneObject>> iPhoneX_UI;
    std::vector<Ref<SceneObject>> normal_UI;
};

}  // namespace vermel
