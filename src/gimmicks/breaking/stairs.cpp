#include "Scripts/Constants/AutoCreating/TagName.h"
#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace vermel {

/// Counts the touched steps in a row that have held.
class StairController : public Component {
public:
    int FallCount = 0;
};
REGISTER_COMPONENT(StairController);

/// A step that may give way under the first strand to touch it.
class StairObject : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("isNotCheck", _isNotCheck);
        settings.Require("stairController", _stairController);
    }

    void OnContactEnter(const Contact& contact) override {
        if (IsCheck || _isNotCheck || !contact.other.Object().HasTag(TagName::UDON)) return;
        IsCheck = true;
        int& held = _stairController->FallCount;
        const bool drops = Random::Range(0, ONE_IN) == 1 || held == MOST_HELD;
        held = drops ? 0 : held + 1;
        if (drops) Object().GetInParents<Rigidbody>()->SetType(BodyType::Dynamic);
    }

private:
    static constexpr int ONE_IN = 5;
    static constexpr int MOST_HELD = 4;

    bool IsCheck = false;
    bool _isNotCheck = false;
    Ref<StairController> _stairController;
};
REGISTER_COMPONENT(StairObject);

}  // namespace vermel
