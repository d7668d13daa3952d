/*
 * Shows a popup in two steps: ShowContent() picks the texts for the title or the result screen and
 * hides the container, and a delayed step fades it in. CloseTouched() hides the whole object,
 * which ShowContent() can activate again.
 */
#include "menus/result/inform_hard_mode.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "app/scene_navigator.h"
#include "engine/tween/tween_components.h"

namespace vermel {

namespace {

constexpr float TITLE_DELAY = 0.75f;
constexpr float RESULT_DELAY = 1.1f;
constexpr float FADE_SECONDS = 0.05f;

}  // namespace

void InformHardMode::Describe(Settings& settings) {
    settings.Require("container", _container);
    settings.Add("listContentTitle", _listContentTitle);
    settings.Add("listContentEnding", _listContentEnding);
}

void InformHardMode::Expose(Operations& operations) {
    operations.Add("CloseTouched", this, &InformHardMode::CloseTouched);
    operations.Add("BackToTitle", this, &InformHardMode::BackToTitle);
}

void InformHardMode::ShowContent(bool isForTitle) {
    Object().SetActive(true);
    _container->SetActive(false);
    // A fade of zero length resets the alpha, so that the later fade starts from nothing on a
    // repeated opening too.
    AlphaTween::Begin(*_container, 0, 0);
    for (const auto& content : _listContentTitle) content->SetActive(isForTitle);
    for (const auto& content : _listContentEnding) content->SetActive(!isForTitle);
    After(isForTitle ? TITLE_DELAY : RESULT_DELAY, [this] {
        _container->SetActive(true);
        AlphaTween::Begin(*_container, FADE_SECONDS, 1);
    });
}

void InformHardMode::CloseTouched() {
    // The callback is optional, and runs while the popup is still active.
    if (ClosePopup) ClosePopup();
    Object().SetActive(false);
}

void InformHardMode::BackToTitle() {
    SceneNavigator::Instance()->MoveToScene(SceneName::TITLE);
}

REGISTER_COMPONENT(InformHardMode);

}  // namespace vermel
