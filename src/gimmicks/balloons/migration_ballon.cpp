#include "Scripts/Constants/AutoCreating/TagName.h"
#include "engine/physics/collider.h"

namespace vermel {

/// A slowly drifting blocker that strands cling to.
class MigrationBallon : public Component {
public:
    void OnCreated() override { Get<Rigidbody>()->SetVelocity(Random::Range(Vec2(-DRIFT), Vec2(DRIFT))); }

    void OnContactStay(const Contact& contact) override {
        if (const auto body = contact.other.Body(); body && contact.other.Object().HasTag(TagName::UDON))
            body->SetVelocity({});
    }

private:
    static constexpr float DRIFT = 0.1f;
};
REGISTER_COMPONENT(MigrationBallon);

/// Marks a balloon as solid or not. It has no behaviour.
class BallonCollderController : public Component {
public:
    void Describe(Settings& settings) override { settings.Add("isAddCollide", _isAddCollide); }

private:
    bool _isAddCollide = false;
};
REGISTER_COMPONENT(BallonCollderController);

}  // namespace vermel
