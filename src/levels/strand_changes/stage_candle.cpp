/*
 * A routine polls until a strand exists, pauses, and then makes a flame that climbs at a constant
 * speed. The flame reports each tip through an event, and the handler cuts that tip out of the
 * strand. When no tips are left to burn, the handler shrinks the flame away and sets the remaining
 * bodies loose. The handler uses the strand and the flame unchecked, so both must be set before
 * the event is hooked up.
 */
#include "engine/physics/joint.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_components.h"
#include "gimmicks/lines/delete_tip.h"
#include "play/strand/bodies.h"
#include "play/strand/udon.h"
#include "play/strand/udon_fragment.h"

namespace vermel {

/// A flame creeps up a held strand and burns some of its tips. What is left drops after the last of them.
class StageCandle : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("firePrefaps", _firePrefaps);
        settings.AddRange("minDelete", _minDelete, "maxDelete", _maxDelete);
    }

    void OnStarted() override { Start(FindUdon()); }

    void DeleteTip(Ref<SceneObject> tip, int tipRemain) {
        // A piece is drawn between two tips, so the pieces on either side of the burnt tip are
        // hidden along with it.
        for (const auto& piece : _udon->Object().GetAllInChildren<UdonFragment>())
            if (piece->IsDisplayType() && (piece->GetNextTip() == tip || piece->GetPreviousTips() == tip))
                piece->Object().SetActive(false);
        Destroy(tip->Get<HingeJoint>());
        Destroy(tip->Get<SpringJoint>());
        tip->SetActive(false);
        if (tipRemain > 0) return;

        ScaleTween::Begin(_currentDeleteTip->Object(), 0.15f, {0, 0});
        SetBodyTypes(_udon->Object(), BodyType::Dynamic);
        // The first body found below the strand gets the half ball picture. If there is no body,
        // or it has no picture, nothing is redrawn.
        if (const auto end = _udon->Object().GetInChildren<Rigidbody>())
            if (const auto picture = end->Get<SpriteRenderer>())
                picture->SetSprite(Sprite::Load("Udon/Sprite/ball_1_half"));
    }

private:
    static constexpr float FLAME_SPEED = 0.1f;
    static constexpr int TIPS_TO_CATCH = 10;

    Routine FindUdon() {
        co_await EndOfFrame();
        while (!(_udon = FindFirst<Udon>())) co_await Seconds(0.1f);
        co_await Seconds(Random::Range(1.25f, 2.f));

        const auto flame = InstantiateAt(_firePrefaps->Object(), _firePrefaps->Object().Position(), Object());
        flame->SetActive(true);
        flame->Get<Rigidbody>()->SetVelocity({0, FLAME_SPEED});
        _currentDeleteTip = flame->Get<vermel::DeleteTip>();
        // The upper bound is left out: with 2 and 5 the count starts at 2, 3 or 4.
        _currentDeleteTip->TipDeleteRemain = Random::Range(_minDelete, _maxDelete);
        _currentDeleteTip->DeleteTipObj.Add(this, &StageCandle::DeleteTip);
        _udon->SetGoalTipNum(TIPS_TO_CATCH);
    }

    Ref<vermel::DeleteTip> _firePrefaps;
    int _minDelete = 1;
    int _maxDelete = 1;  // Never reached, unless it equals the least.
    Ref<Udon> _udon;
    Ref<vermel::DeleteTip> _currentDeleteTip;
};
REGISTER_COMPONENT(StageCandle);

}  // namespace vermel
