/*
 * Holds a strand by parenting it to the bun and joining its top tip to the bun's body, and undoes
 * both when the bun tips.
 */
#include "gimmicks/carriers/hot_dog.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/tween/tween.h"
#include "play/strand/udon_fragment.h"

namespace vermel {

void HotDog::OnContactEnter(const Contact& contact) {
    if (_udon || _isRotated || !contact.other.Get<UdonFragment>()) return;
    _udon = contact.other.Object().GetInParents<Udon>();
    if (!_udon) return;
    _udon->Object().SetParent(Object());
    _udon->TopTip()->Add<FixedJoint>()->SetConnectedBody(Get<Rigidbody>());
}

void HotDog::DeleteUdon() {
    if (_udon) _udon->Delete();
    _udon = {};
    _isRotated = false;
}

void HotDog::Rotate() {
    constexpr float TIPPED_ANGLE = -45;
    constexpr float TIPPING_SECONDS = 0.5f;

    _isRotated = true;
    if (_udon) {
        Destroy(_udon->TopTip()->Get<FixedJoint>());
        // Moved out from under the bun, or the strand would turn with it. _udon stays set until
        // the tween ends, so DeleteUdon() can still delete the strand while the bun tips.
        _udon->Object().SetParent(Object().Parent());
    }
    Tween::RotateTo(Object(), TIPPED_ANGLE, TIPPING_SECONDS).Then([bun = Ref<HotDog>(this)] {
        if (bun) bun->_udon = {};
    });
}

REGISTER_COMPONENT(HotDog);

}  // namespace vermel
