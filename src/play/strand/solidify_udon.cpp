/*
 * Makes the bodies kinematic at creation, counts a random time down outside pauses, then releases
 * them as a live strand.
 */
#include "play/strand/solidify_udon.h"

#include "play/strand/bodies.h"
#include "play/strand/udon.h"

namespace vermel {

void SolidifyUdon::Describe(Settings& settings) {
    settings.AddRange("solidifyTimeMin", _solidifyTimeMin, "solidifyTimeMax", _solidifyTimeMax);
}

void SolidifyUdon::OnCreated() {
    _solidifyTime = Random::Range(_solidifyTimeMin, _solidifyTimeMax);
    SetBodyTypes(Object(), BodyType::Kinematic);
}

void SolidifyUdon::OnFrame() {
    // Here 0 means both "never" and "already released", so the countdown calls Release at most
    // once.
    if (_isPausing || _solidifyTime == 0) return;
    _solidifyTime = std::max(0.f, _solidifyTime - Time::Delta());
    if (_solidifyTime == 0) Release();
}

void SolidifyUdon::Release() {
    // This Udon gets no Init, so its tip count comes from elsewhere, such as AutoSetGoalTipNum.
    Object().Add<Udon>();
    SetBodyTypes(Object(), BodyType::Dynamic);
}

REGISTER_COMPONENT(SolidifyUdon);

}  // namespace vermel
