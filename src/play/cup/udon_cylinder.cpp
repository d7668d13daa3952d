/*
 * Runs the cup that the player drags. On start it picks one of three controls: none in the draw
 * mode, pushes from the catcher's drag event in the force-drag mode, or an added DragObject that
 * places the body itself. The starting height is recorded first, because the vertical band that
 * both drag controls keep to is measured from it. DestroyCylinder ends either control and puts the
 * cup back at that height. Holes and the extra work for some skins are added on the side, by the
 * names of objects.
 */
#include "play/cup/udon_cylinder.h"

#include "common/fall_through_catcher.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "play/cup/drag_object.h"
#include "play/pieces/ng_follow.h"
#include "play/skin_effects/cylinder_effect_cat.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {
namespace {

constexpr float SMALLEST_SHRUNK_SCALE = 0.5f;
constexpr float FASTEST_VERTICAL_DRAG = 69;  // Pixels a physics step.

constexpr int PETAL_SKIN = 13;
constexpr int BONE_SKIN = 17;
constexpr int CAT_SKIN = 18;

struct HolePlace {
    std::string_view part;
    float y;
    float height;
};
// Searched from top to bottom, and the first word found in a part's name wins: "NormalCut" would
// take the row of "Normal". Places and heights are in the part's own space, so on a part scaled by
// 1.5 the "Basis" hole sits 5.49 * 1.5 = 8.235 above the origin.
constexpr HolePlace HOLE_PLACES[] = {
    {"Basis", 5.49f, 1.8f}, {"Normal", 5.45f, 1.8f}, {"Thin", 5.58f, 1.8f}, {"Cut", 4.92f, 2.5f}};
constexpr float HOLE_WIDTH = 1.25f;

/// Gives the draw mode's falling balls a follower that particles die on.
void ShieldBallsFromParticles() {
    for (const auto& picture : FindAll<SpriteRenderer>()) {
        SceneObject& ball = picture->Object();
        if (!ball.NameContains("CircleFall")) continue;
        // The shield becomes a sibling of its ball, so copying the local scale gives it the ball's
        // own scaling under the same parent.
        const auto shield = Instantiate("ILoveVermel/Prefab/RemoveParticleCircle", ball.Parent());
        shield->SetLocalScale(ball.LocalScale());
        shield->SetPosition(ball.Position());
        shield->Get<NgFollow>()->SetTarget(ball, true);
        ParticleSystem::EndAllOnCollision();
    }
}

}  // namespace

void UdonCylinder::Describe(Settings& settings) {
    UdonBase::Describe(settings);
    settings.Add("factorMove", _factorMove);
    settings.Add("factorMoveY", _factorMoveY);
    settings.Add("upperLimit", _upperLimit);
    settings.Add("shouldUpdateOldWay", ShouldUpdateOldWay);
    settings.Add("shouldScaleDownModeHard", ShouldScaleDownModeHard);
    settings.Add("factorHardModeScale", _factorHardModeScale);
    settings.Add("offsetYWhenScaleHardMode", _offsetYWhenScaleHardMode);
}

void UdonCylinder::Expose(Operations& operations) {
    operations.Add("AddHole", this, &UdonCylinder::AddHole);
}

void UdonCylinder::OnStarted() {
    _initialPosY = Object().Position().y;
    const auto mode = CommonDefine::GetCurrentGameMode();
    if (mode == CommonDefine::GameMode::ILoveVermel) {
        Start(OrderSkinEffects());
    } else if (ShouldUpdateOldWay) {
        FallThroughCatcher::Instance()->onDrag.Add(this, &UdonCylinder::OnDrag);
    } else {
        Object().Add<DragObject>();
        if (mode == CommonDefine::GameMode::Hard && ShouldScaleDownModeHard) ShrinkForHardMode();
    }
}

// The height must be read before the child is scaled. With a factor of 0.75 and no offset, a part
// 3 high is raised by (3 / 0.75 - 3) / 2 = 0.5. A child named "Goal" shrinks without being raised,
// and a child whose x scale is 0.5 or less is left as it is.
void UdonCylinder::ShrinkForHardMode() {
    for (const auto& child : Object().Children()) {
        if (!child->IsActiveSelf() || child->LocalScale().x <= SMALLEST_SHRUNK_SCALE) continue;
        if (child->NameContains("Basis") || child->NameContains("Normal") || child->NameContains("Cut")) {
            const float height = HeightOf(*child);
            const float lift = (height / _factorHardModeScale - height) / 2 + _offsetYWhenScaleHardMode;
            child->SetLocalPosition(child->LocalPosition() + Vec2(0, lift));
        } else if (!child->NameContains("Goal")) {
            continue;
        }
        child->SetLocalScale(child->LocalScale() * _factorHardModeScale);
    }
}

// The edges belong to the band: a cup that started at 2 with the default limits may stand from 1
// to 2.5.
bool UdonCylinder::IsOutVerticalScreen() const {
    const float y = Object().Position().y;
    return y < GetPos(true) || y > GetPos(false);
}

void UdonCylinder::OnDrag(Vec2 delta) {
    if (Time::Delta() <= 0) return;  // Pushes would pile up through a pause.
    // Limits the vertical part only. At time scale 1 with a physics step of 0.02 seconds, a frame
    // of 0.02 seconds passes up to 69 pixels and one of 0.01 up to 138. Delta is a divisor here,
    // which is another reason for the early return.
    const float cap = FASTEST_VERTICAL_DRAG * Time::FixedStep() * Time::Scale() * Time::Scale() / Time::Delta();
    const Vec2 push(delta.x * _factorMove, std::clamp(delta.y, -cap, cap) * _factorMoveY);
    // Multiplying by the mass makes cups of any weight speed up alike.
    _rigidbody2D->AddForce(push * _rigidbody2D->Mass() * MOVE_SPEED);
}

void UdonCylinder::OnFrame() {
    if (!ShouldUpdateOldWay || !IsOutVerticalScreen()) return;
    // Without this the body would keep its vertical speed and leave the band again right after
    // being put back.
    _rigidbody2D->SetVelocity({_rigidbody2D->Velocity().x, 0});
    // This order of min and max lets the upper edge win if a level sets the upper limit below -1,
    // a case in which std::clamp would be undefined.
    SetHeight(std::min(std::max(Object().Position().y, GetPos(true)), GetPos(false)));
}

void UdonCylinder::SetHeight(float y) {
    // The body is ahead of its interpolated picture and must not be dragged back to it.
    Object().SetPosition({_rigidbody2D ? _rigidbody2D->Position().x : Object().Position().x, y});
}

void UdonCylinder::DestroyCylinder() {
    SetHeight(_initialPosY);
    // A cup on the drag control never used the catcher, and a level open without the level screen has none.
    if (const auto catcher = FallThroughCatcher::Instance()) catcher->onDrag.Remove(this);
    SetEnabled(false);
    // DragObject is a component of its own and would go on moving the body after this one is
    // disabled.
    if (const auto drag = Get<DragObject>()) drag->SetEnabled(false);
}

Routine UdonCylinder::OrderSkinEffects() {
    // Waiting for the end of the frame lets the searches below find objects that other components
    // create while the level starts.
    co_await EndOfFrame();
    const int skin = UserData::SkinCylinder();
    if (skin == PETAL_SKIN || skin == BONE_SKIN) ShieldBallsFromParticles();
    if (const auto cat = skin == CAT_SKIN ? FindFirst<CylinderEffectCAt>() : nullptr)
        for (const auto& child : cat->Object().Children())
            if (child->NameContains("Ear")) child->SetLocalZ(0.1f);
}

void UdonCylinder::AddHole() {
    for (const auto& part : Object().Children()) {
        const auto* place =
            std::ranges::find_if(HOLE_PLACES, [&](const HolePlace& each) { return part->NameContains(each.part); });
        if (place == std::end(HOLE_PLACES)) continue;
        const auto hole = Instantiate("Udon/Prefabs/BlackHole", part);
        hole->SetLocalScale(1);
        hole->SetLocalPosition({hole->LocalPosition().x, place->y});
        if (const auto box = hole->Get<BoxCollider>()) box->SetSize({HOLE_WIDTH, place->height});
    }
}

REGISTER_COMPONENT(UdonCylinder);

}  // namespace vermel
