/*
 * The trigger picks a target, the frame's hunt builds up velocity towards it, and a touch outside
 * the waiting time turns that velocity into a push on the piece and a rebound.
 */
#include "engine/physics/collider.h"
#include "gimmicks/fish/hunting_fish.h"
#include "play/strand/udon.h"
#include "save/user_data.h"

namespace vermel {

/// Rams the first strand that comes near, again and again.
class Fish : public HuntingFish {
public:
    Fish() : HuntingFish(WAIT_TIME_MIN, 0.9f) {}

    // In slow motion at a time scale of 0.5, the hunt gets a quarter of Time::Delta(): 0.5 for the
    // pace and 0.5 again.
    void OnFrame() override { Hunt(Time::Delta() * Pace() * (IsSlow() ? 0.5f : 1), Pace()); }

    void OnTriggerEnter(Collider& other) override {
        const auto strand = GetUdon(other.Object());
        if (_udon || !strand) return;
        _udon = strand->TopTip();
        _state = State::Look;
    }

    void OnContactEnter(const Contact& contact) override {
        if (_waitLimit > 0 || !GetUdon(contact.other.Object())) return;
        // The push follows the charge, so it must come before BackOff() turns the velocity round.
        if (const auto tip = contact.other.Get<Rigidbody>()) tip->AddForce(_velocity * RAM_FORCE);
        BackOff(REBOUND * Pace(), Random::Range(WAIT_TIME_MIN, WAIT_TIME_MAX));
    }

private:
    static constexpr float WAIT_TIME_MAX = 2.5f;
    static constexpr float WAIT_TIME_MIN = 1.5f;
    static constexpr float RAM_FORCE = 80;  // For each unit of speed.
    static constexpr float REBOUND = 3;

    static bool IsSlow() { return UserData::IsOwedSlowItem() && Time::Scale() > 0; }
    static float Pace() { return IsSlow() ? Time::Scale() : 1; }
};
REGISTER_COMPONENT(Fish);

}  // namespace vermel
