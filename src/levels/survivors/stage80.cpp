/*
 * Every frame first serves the search for two strands, and once they are found it serves a timer
 * that swaps which of them is drawn. Only the pictures are switched, so both strands keep sinking
 * and the hidden one can set off the trigger as well. The first touch ends the updates for good
 * and settles the outcome by whichever strand was showing.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "play/strand/udon.h"

namespace vermel {

/// Two sinking strands show in turn. When either touches this trigger, the one showing drops and the other is gone.
class Stage80 : public Component {
public:
    void OnStarted() override { _timeCount = _timeBlink = Random::Range(0.6f, 0.9f); }

    void OnFrame() override {
        if (!_shouldUpdate) return;
        if (_shoulfFindUdon) return FindStrands();
        if ((_timeCount -= Time::Delta()) > 0) return;
        // The overshoot is dropped, so a swap comes up to a frame later than the interval.
        _timeCount = _timeBlink;
        Show(!_isUdonLeftVisible);
    }

    void OnTriggerEnter(Collider& other) override {
        // A touch before both strands are known is ignored and does not use up the one reaction.
        if (!_shouldUpdate || !_udon1 || !_udon2 || !Udon::Of(other)) return;
        // Stopping the updates also freezes _isUdonLeftVisible, which decides below: if the left
        // is showing, _udon2 is deleted and _udon1 drops.
        _shouldUpdate = false;
        (_isUdonLeftVisible ? _udon2 : _udon1)->Delete();
        SetGrvityScaleForUdon(_isUdonLeftVisible ? _udon1 : _udon2, DROPPING_GRAVITY);
    }

private:
    static constexpr float FLOATING_GRAVITY = 0.05f;
    static constexpr float DROPPING_GRAVITY = 9;

    static void SetVisibleForUdon(Ref<Udon> strand, bool isVisible) {
        if (!strand) return;
        for (const auto& picture : strand->Object().GetAllInChildren<SpriteRenderer>()) picture->SetEnabled(isVisible);
    }

    static void SetGrvityScaleForUdon(Ref<Udon> strand, float scale) {
        for (const auto& body : strand->Object().GetAllInChildren<Rigidbody>()) body->SetGravityScale(scale);
    }

    void FindStrands() {
        const auto strands = FindAll<Udon>();
        // With fewer than two the flag stays set and the next frame searches again.
        if (strands.size() < 2) return;
        _shoulfFindUdon = false;
        _udon1 = strands[0];
        _udon2 = strands[1];
        SetGrvityScaleForUdon(_udon1, FLOATING_GRAVITY);
        SetGrvityScaleForUdon(_udon2, FLOATING_GRAVITY);
        Show(Random::Coin());
    }

    void Show(bool isLeft) {
        _isUdonLeftVisible = isLeft;
        SetVisibleForUdon(_udon1, isLeft);
        SetVisibleForUdon(_udon2, !isLeft);
    }

    Ref<Udon> _udon1, _udon2;
    bool _shoulfFindUdon = true;
    float _timeBlink = 0;
    float _timeCount = 0;
    bool _isUdonLeftVisible = false;
    bool _shouldUpdate = true;
};
REGISTER_COMPONENT(Stage80);

}  // namespace vermel
