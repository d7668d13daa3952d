#pragma once

#include "play/strand/udon.h"

namespace vermel {

/// A bun that grabs the first strand to touch it.
class HotDog : public Component {
public:
    void OnContactEnter(const Contact& contact) override;

    /// Empties the bun, ready for the next strand.
    void DeleteUdon();
    /// Lets go and tips over. It grabs nothing more until `DeleteUdon`.
    void Rotate();
    void SetIsRotation(bool isRotated) { _isRotated = isRotated; }
    void DisablePhysics() {}

private:
    Ref<Udon> _udon;
    bool _isRotated = false;
};

}  // namespace vermel
