/*
 * Splits the work between a touch, which picks the tip to follow and a bar, and OnFrame, which
 * measures the distance between the two and moves the bars once.
 */
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace vermel {

/// Opens a gap in a row of bars, at a random one, just as the first tip comes near it.
class Stage122 : public Component {
public:
    void Describe(Settings& settings) override { settings.Require("listBars", _listBars); }
    void OnContactEnter(const Contact& contact) override { OnTriggerEnter(contact.other); }

    void OnTriggerEnter(Collider& other) override {
        // The name comes first, so that other objects do not use up the single choice.
        if (!other.Object().NameContains("Tip") || !std::exchange(_shouldFindTarget, false)) return;
        _targetCheck = other.Object();
        _barMoveIndex = Random::Index(_listBars);
    }

    void OnFrame() override {
        if (!_targetCheck || glm::distance(_listBars.at(_barMoveIndex)->Position(), _targetCheck->Position()) >= NEAR)
            return;
        // Emptied so that later frames do not shift the bars again.
        _targetCheck = {};
        // The chosen bar and those after it move right: of five bars with index 2, the last three.
        // The list must therefore run from left to right.
        for (auto bar = _listBars.begin() + _barMoveIndex; bar != _listBars.end(); ++bar)
            Tween::LocalMoveXTo(**bar, (*bar)->LocalPosition().x + GAP, 0.25f);
    }

private:
    static constexpr float NEAR = 1.9f;
    static constexpr float GAP = 1.25f;

    std::vector<Ref<SceneObject>> _listBars;
    Ref<SceneObject> _targetCheck;
    int _barMoveIndex = 0;
    bool _shouldFindTarget = true;
};
REGISTER_COMPONENT(Stage122);

}  // namespace vermel
