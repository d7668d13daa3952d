/*
 * Changes the bags' pictures on a timer, with UpdateSprite scheduling its own next call until the
 * last step opens one bag.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace vermel {

/// Bags give way step by step, all alike, until the bottom drops out of one of them.
class Stage219 : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("bag", Bag);
        settings.Require("resourceSprite", ResourceSprite);
    }
    // Invoke finds the method by this name, so the strings must stay the same.
    void Expose(Operations& operations) override { operations.Add("UpdateSprite", this, &Stage219::UpdateSprite); }
    void OnStarted() override { Invoke("UpdateSprite", 5); }

    void UpdateSprite() {
        // The steps come at 5, 5.5, 6 and 6.5 seconds, and a fifth call ends the chain here. Since
        // the index is raised before use, picture 0 is not read and the list needs five entries.
        if (++_idx > OPEN_STEP) return;
        if (_idx == OPEN_STEP) {
            const auto torn = Random::Pick(Bag);
            torn->SetSprite(ResourceSprite.at(_idx));
            // Without its collider, the torn bag no longer holds anything up. The others keep
            // picture 3 and stay closed.
            torn->Get<Collider>()->SetEnabled(false);
        } else {
            for (const auto& bag : Bag) bag->SetSprite(ResourceSprite.at(_idx));
        }
        Invoke("UpdateSprite", 0.5f);
    }

private:
    static constexpr int OPEN_STEP = 4;

    std::vector<Ref<SpriteRenderer>> Bag;
    std::vector<Sprite> ResourceSprite;
    int _idx = 0;
};
REGISTER_COMPONENT(Stage219);

}  // namespace vermel
