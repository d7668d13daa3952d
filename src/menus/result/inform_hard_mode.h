#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace vermel {

/// The popup that announces a newly opened game mode.
class InformHardMode : public Component {
public:
    void Describe(Settings& settings) override;
    void Expose(Operations& operations) override;

    /// Opens after a moment, so that the screen beneath is seen first.
    void ShowContent(bool isForTitle);
    void CloseTouched();
    void BackToTitle();

    std::function<void()> ClosePopup;

private:
    Ref<SceneObject> _container;
    std::vector<Ref<SceneObject>> _listContentTitle;
    std::vector<Ref<SceneObject>> _listContentEnding;
};

}  // namespace vermel
