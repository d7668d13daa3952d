/*
 * Two helpers without state of their own, one for leaving a menu scene and one for sizing its
 * list.
 */
#include "menus/menu_scene.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"
#include "engine/ui/scroll_view.h"
#include "save/common_define.h"

namespace vermel {

void CloseMenuScene(const std::string& sceneName) {
    const auto navigator = SceneNavigator::Instance();
    if (navigator->CurrentSceneName() == sceneName)
        navigator->MoveToScene(SceneName::TITLE);
    else
        navigator->UnloadScene(sceneName);
}

void FitToTallScreen(ScrollView& list) {
    // The new height builds on the present one, so a list needs just one call.
    if (CommonDefine::IsIPhoneX()) list.SetSize(list.Size() * Vec2(1, CommonDefine::GetDeviceScale()));
}

}  // namespace vermel
