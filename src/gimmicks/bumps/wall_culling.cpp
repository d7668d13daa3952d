#include "Scripts/Constants/AutoCreating/TagName.h"
#include "engine/physics/collider.h"

namespace vermel {

/// A zone that makes whatever enters it harmless, but for the cup, strands and rockets.
class WallCulling : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        const SceneObject& object = other.Object();
        if (object.HasTag(TagName::CYLINDER) || object.HasTag(TagName::UDON) || object.HasTag(TagName::GOAL_POINT) ||
            object.NameContains("Rocket"))
            return;
        // The cup's lid and suction carry no tag of their own.
        if (const auto body = other.Body(); body && body->Object().HasTag(TagName::CYLINDER)) return;
        for (const auto& collider : object.GetAllInChildren<Collider>()) collider->SetEnabled(false);
    }
};
REGISTER_COMPONENT(WallCulling);

}  // namespace vermel
