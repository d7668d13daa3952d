#pragma once

#include "engine/ui/button.h"

namespace vermel {

/// The base of the game's buttons. It stands beside a `Button`, whose click runs `OnClick`.
class ButtonAssistant : public Component {
public:
    void Expose(Operations& operations) override { operations.Add("OnClick", this, &ButtonAssistant::OnClick); }
    void OnCreated() override { _button = Get<Button>(); }

    virtual void OnClick() { onClick.Raise(); }

    Event<> onClick;

protected:
    Ref<Button> _button;
};

}  // namespace vermel
