/*
 * Runs as a loop through the physics: a landing starts ActiveStage, which replaces the strand with
 * a curled copy, throws it towards a neighbouring cup and then arms the trigger again for the next
 * landing. The hop counter, raised in Hop and compared in ActiveStage, decides when to stop arming
 * and let the strand through instead.
 */
#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"

namespace vermel {

/// A strand that lands in one of five cups, on this object's trigger, curls up and hops to a neighbour. After two to
/// five hops the cups no longer hold it.
class StageVermelJumpCup : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("udonCircle", _udonCircle);
        settings.Require("listCupsCollider", _listCupsCollider);
        settings.Require("endCollider", _endCollider);
    }

    void OnStarted() override {
        _shouldActiveStage = true;
        _totalJumpStep = Random::Range(2, 6);
        _endCollider->SetActive(false);
        _udonCircle->SetActive(false);
    }

    void OnTriggerEnter(Collider& other) override {
        if (!_shouldActiveStage || !other.Object().NameContains("Tip")) return;
        // Cleared at once, as other tips of the same strand could otherwise each start a hop.
        _shouldActiveStage = false;
        const auto strand = FindFirst<Udon>();
        if (!strand) return;
        _listTipsRigid = strand->Object().GetAllInChildren<Rigidbody>();
        Start(ActiveStage());
    }

private:
    static constexpr Vec2 LEFT_HOP{-160, 550};
    static constexpr Vec2 RIGHT_HOP{200, 550};
    static constexpr Vec2 RING_OFFSET{0.5f, 1.551f};  // From the foot of a lane.
    static constexpr float OUTER_LANES_FROM = 2;

    /// The middle of the lane that holds a world x.
    static float GetRankPosX(float x) {
        const float away = std::abs(x);
        // Lane middles lie at 0, 1.2 and 2.4 on either side: x = -1.9 gives -2.4. Beyond 2.9 the
        // middle lane is used, so 3.1 gives 0.
        const float lane = away <= 0.5f || away > 2.9f ? 0 : away <= 1.7f ? 1.2f : 2.4f;
        return x < 0 ? -lane : lane;
    }

    Routine ActiveStage() {
        co_await Seconds(1);
        if (_listTipsRigid.empty() || !_listTipsRigid.front()) co_return;
        Hop(_listTipsRigid.front()->Object());
        co_await Seconds(0.5f);
        // Hop has already counted itself: with a total of 2, the first hop arms the trigger again,
        // as 1 < 2, and the second ends the stage.
        _shouldActiveStage = _currentJumpStep < _totalJumpStep;
        if (_shouldActiveStage) co_return;
        _endCollider->SetActive(true);
        for (const auto& cup : _listCupsCollider) cup->SetEnabled(false);
    }

    void Hop(SceneObject& landedTip) {
        const bool drewRight = Random::Range(0, 100) > 50;
        const float x = landedTip.Position().x;
        // From an outer lane only the inward hop is left: x = 2.4 goes left and x = -2.4 goes
        // right, while from -2 to 2 the draw decides.
        const bool goesRight = x <= OUTER_LANES_FROM && (x < -OUTER_LANES_FROM || drewRight);
        Destroy(landedTip.Parent());

        const auto ring = InstantiateAt(_udonCircle, Vec2(GetRankPosX(x), 0) + RING_OFFSET, Object());
        ring->SetName(fmt::format("Udon_{0}", ++_currentJumpStep));
        ring->SetActive(true);
        _listTipsRigid = ring->GetAllInChildren<Rigidbody>();
        AddForceToEach(*ring, goesRight ? RIGHT_HOP : LEFT_HOP);
    }

    Ref<SceneObject> _udonCircle;
    std::vector<Ref<Collider>> _listCupsCollider;
    Ref<SceneObject> _endCollider;
    bool _shouldActiveStage = false;
    std::vector<Ref<Rigidbody>> _listTipsRigid;
    int _currentJumpStep = 0;
    int _totalJumpStep = 0;
};
REGISTER_COMPONENT(StageVermelJumpCup);

}  // namespace vermel
