#pragma once

#include "Scripts/Constants/AutoCreating/TagName.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"

namespace vermel {

/// A switch that the cup presses. It acts, and hides with its holder.
class CupSwitch : public Component {
public:
    void OnStarted() override { _startupSwitchPos = Object().Position(); }

    void OnContactEnter(const Contact& contact) override {
        if (!contact.other.Object().HasTag(TagName::CYLINDER)) return;
        OnPressed();
        Shoot();
    }

    void OnContactExit(const Contact& contact) override {
        if (contact.other.Object().HasTag(TagName::CYLINDER)) Tween::MoveTo(Object(), _startupSwitchPos, 0.2f);
    }

private:
    virtual void OnPressed() = 0;

    /// Puts the pressed switch back where it stood, and takes it away.
    void Shoot() {
        if (const auto body = Get<Rigidbody>()) body->SetVelocity({});
        Object().SetPosition(_startupSwitchPos);
        Object().Parent()->SetActive(false);
    }

    Vec2 _startupSwitchPos;
};

}  // namespace vermel
