#include "play/spawners/udon_shooter.h"
#include "play/strand/udon.h"

namespace vermel {

/// Lets each strand of the shooter beside it pass through everything for a moment.
class Stage23 : public Component, public ShotUdonReceiver {
public:
    // Each strand keeps its own list, so that one shot soon after another cannot leave the first without its colliders.
    void setUdon(Udon& udon) override { Start(PassThrough(udon.Object().GetAllInChildren<CircleCollider>())); }

private:
    static constexpr float GHOST_SECONDS = 0.25f;

    static Routine PassThrough(std::vector<Ref<CircleCollider>> tips) {
        for (const auto& tip : tips) tip->SetEnabled(false);
        co_await Seconds(GHOST_SECONDS);
        for (const auto& tip : tips)
            if (tip) tip->SetEnabled(true);
    }
};
REGISTER_COMPONENT(Stage23);

}  // namespace vermel
