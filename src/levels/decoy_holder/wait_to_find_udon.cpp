/*
 * Repeats a level's opening until something happens to the bar. Two flags carry the state:
 * _shouldFindUdon is set while the cup is frozen and the floor is on, and ShouldCreatedNewUdon
 * while a lost decoy is still replaced. A drag clears the first; movement of the bar, or a decoy
 * that touches a BarTrigger, clears the second. The first decoy and its replacements all pass
 * through Hold, whose event also leads to the enlarging for a big item.
 */
#include "common/fall_through_catcher.h"
#include "common/show_at.h"
#include "engine/physics/collider.h"
#include "play/cup/udon_cylinder.h"
#include "play/hud/shop_hub.h"
#include "play/strand/udon.h"
#include "save/user_data.h"

namespace vermel {

/// Keeps a decoy on its floor, and the cup frozen, until the player drags. It sets this up again whenever the decoy is
/// lost, until the level's bar has been moved or touched.
class WaitToFindUdon : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("cylinderRigid", _cylinderRigid);
        settings.Require("prefapsUdon", _prefapsUdon);
        settings.Require("barTransform", _barTransform);
    }

    void OnEnabled() override {
        ShopHub::OnUseBigItem.Add(this, &WaitToFindUdon::ScaleUpFakeUdonTranform);
        // The script listens to its own event, so a decoy put in place while a big item is owed is
        // enlarged at once. The shop's event covers an item used while a decoy is already there.
        FakeUdonSpawnNotify.Add(this, &WaitToFindUdon::ScaleUpFakeUdonTranform);
    }

    void OnDisabled() override {
        ShopHub::OnUseBigItem.Remove(this);
        FakeUdonSpawnNotify.Remove(this);
    }

    void OnStarted() override {
        ShouldCreatedNewUdon = true;
        _startBarPos = _barTransform->Position();
        if (const auto cup = FindFirst<UdonCylinder>()) cup->SetUpperLimit(CUP_LIFT);
        _cylinderStartPos = _cylinderRigid->Object().Position();
        SetWaiting(true);
        if (const auto first = Object().GetInChildren<Udon>()) {
            _startupUdonPos = first->Object().Position();
            Hold(first);
        }
        _prefapsUdon->SetIsFake(true);
        FallThroughCatcher::Instance()->onDrag.Add(this, &WaitToFindUdon::OnDrag);
    }

    void OnFrame() override {
        if (!ShouldCreatedNewUdon) return;
        // The loss is checked before the bar, so a decoy lost in the same frame in which the bar
        // first moves is still replaced.
        if (!_currentFakeUdon) StartAgain();
        if (Length(_barTransform->Position() - _startBarPos) > BAR_PLAY) ShouldCreatedNewUdon = false;
    }

    void OnDrag(Vec2) {
        if (_shouldFindUdon) SetWaiting(false);
    }

    void ScaleUpFakeUdonTranform() {
        // The flag is set last, once there are both a decoy and an owed item, so a call that comes
        // too early leaves the chance open. It keeps a second event from scaling the same decoy
        // again, to 1.96 times its size.
        if (!_currentFakeUdon || !UserData::IsOwedBigItem() || std::exchange(_wasScaleUpTranform, true)) return;
        SceneObject& decoy = _currentFakeUdon->Object();
        decoy.SetLocalScale(decoy.LocalScale() * BIG_SCALE);
        decoy.Move(BIG_OFFSET);
    }

    bool ShouldCreatedNewUdon = false;
    /// Whenever a decoy is put in place.
    Event<> FakeUdonSpawnNotify;

private:
    static constexpr float CUP_LIFT = 1;
    static constexpr float BAR_PLAY = 0.01f;
    static constexpr float BIG_SCALE = 1.4f;
    static constexpr Vec2 BIG_OFFSET{-0.4f, 0.3f};

    void SetWaiting(bool isWaiting) {
        _shouldFindUdon = isWaiting;
        _cylinderRigid->SetType(isWaiting ? BodyType::Static : BodyType::Dynamic);
        Get<EdgeCollider>()->SetEnabled(isWaiting);
    }

    void StartAgain() {
        SetWaiting(true);
        _cylinderRigid->Object().SetPosition(_cylinderStartPos);
        FallThroughCatcher::Instance()->SetIsDragging(false);
        Hold(ShowCopyAt(_prefapsUdon->Object(), _startupUdonPos, Object())->Get<Udon>());
    }

    void Hold(Ref<Udon> decoy) {
        decoy->SetIsFake(true);
        _currentFakeUdon = decoy;
        // Cleared before the event is raised, since the listener would otherwise take the new
        // decoy for one already enlarged.
        _wasScaleUpTranform = false;
        FakeUdonSpawnNotify.Raise();
    }

    Ref<Rigidbody> _cylinderRigid;
    Ref<Udon> _prefapsUdon;
    Ref<SceneObject> _barTransform;
    Ref<Udon> _currentFakeUdon;
    Vec2 _cylinderStartPos;
    Vec2 _startupUdonPos;
    Vec2 _startBarPos;
    bool _shouldFindUdon = false;
    bool _wasScaleUpTranform = false;
};
REGISTER_COMPONENT(WaitToFindUdon);

/// Ends the retries of the scene's `WaitToFindUdon` when a decoy touches it.
class BarTrigger : public Component {
public:
    void OnStarted() override { shouldCheckTrigger = true; }

    void OnTriggerEnter(Collider& other) override {
        const auto strand = Udon::Of(other);
        if (!shouldCheckTrigger || !strand || !strand->IsFake()) return;
        // Both flags are cleared in one go, but only if a holder is found. Otherwise the next fake
        // strand to touch looks for it again.
        if (const auto holder = FindFirst<WaitToFindUdon>()) shouldCheckTrigger = holder->ShouldCreatedNewUdon = false;
    }

private:
    bool shouldCheckTrigger = false;
};
REGISTER_COMPONENT(BarTrigger);

}  // namespace vermel
