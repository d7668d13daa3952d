/*
 * Handles one piece of a strand, which is either a physical tip or a display piece drawn between
 * two tips. Init styles the template tip before it is copied, so the copies inherit its look,
 * scale and weight. SetDisplayType strips a copy of its physics and ties it to its two neighbours.
 * Tips watch the triggers they touch and report to the Udon on their parent, which does the
 * counting.
 */
#include "play/strand/udon_fragment.h"

#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "Scripts/Constants/AutoCreating/TagName.h"
#include "app/skin_data.h"
#include "engine/physics/collider.h"
#include "play/strand/udon.h"
#include "save/common_define.h"

namespace vermel {
namespace {

constexpr float DECOY_SCALE = 0.6f;

// These level numbers are compared with CommonDefine::CurrentLevelFile to give single levels their
// own strand shape or decoy weight.
constexpr int FLAT_STRAND_LEVEL = 62;
constexpr int LIGHT_DECOY_LEVEL = 63;
constexpr int SLOW_DECOY_LEVEL = 85;
constexpr float LIGHT_DECOY_DIVISOR = 2.69f;
constexpr float SLOW_DECOY_GRAVITY = 0.35f;

}  // namespace

void UdonFragment::Describe(Settings& settings) {
    settings.Add("normalMaterial", _normalMaterial);
    settings.Add("fakeMaterial", _fakeMaterial);
    settings.Add("previousTip", _previousTip);
    settings.Add("nextTip", _nextTip);
    settings.Add("noChangeSkin", NoChangeSkin);
    settings.Add("isStaticUdon", IsStaticUdon);
    settings.Add("isDisplayType", _isDisplayType);
    settings.Add("is1of3", _is1of3);
}

void UdonFragment::OnStarted() {
    // Covers static pieces alone; the others take their skin in Init.
    if (!NoChangeSkin && IsStaticUdon && UserData::CanChangeSkinUDon()) UpdateSkin();
}

void UdonFragment::Init(bool isFake, bool isHidden) {
    const auto picture = Get<SpriteRenderer>();
    picture->SetMaterial(isFake ? _fakeMaterial : _normalMaterial);
    picture->SetEnabled(!isHidden);

    if (!isFake) {
        if (!NoChangeSkin && !IsStaticUdon && UserData::CanChangeSkinUDon()) picture->SetSprite(SkinData::UdonNormal());
        // On the flattened level the height is halved and the length along x stays.
        Object().SetLocalScale({1, IsFlattened() ? 0.5f : 1});
        return;
    }
    Object().SetLocalScale(DECOY_SCALE);
    if (const auto body = Get<Rigidbody>()) {
        const int level = CommonDefine::CurrentLevelFile();
        // Divides the mass in place, so a second Init on the same piece would divide again: 1
        // becomes about 0.37, then 0.14.
        if (level == LIGHT_DECOY_LEVEL) body->SetMass(body->Mass() / LIGHT_DECOY_DIVISOR);
        if (level == SLOW_DECOY_LEVEL) body->SetGravityScale(SLOW_DECOY_GRAVITY);
    }
}

bool UdonFragment::IsFlattened() const {
    return CommonDefine::CurrentLevelFile() == FLAT_STRAND_LEVEL;
}

void UdonFragment::SetDisplayType(Ref<SceneObject> previousTip, Ref<SceneObject> nextTip) {
    _isDisplayType = true;
    _previousTip = previousTip;
    _nextTip = nextTip;
    // The name matters: AutoSetGoalTipNum counts pieces whose name contains "tip", and this one
    // does not.
    Object().SetName("SetDisplayType");
    // Without a collider and body, the piece neither touches triggers nor turns up when the
    // strand's bodies are collected. Removing them at once makes that hold within the same frame.
    DestroyNow(Get<Collider>());
    DestroyNow(Get<Rigidbody>());
    Follow();
}

void UdonFragment::SetDisplayType(Ref<SceneObject> previousTip, Ref<SceneObject> nextTip, bool is1of3) {
    // Set before delegating, because the other overload ends in Follow, which reads it.
    _is1of3 = is1of3;
    SetDisplayType(previousTip, nextTip);
}

void UdonFragment::Follow() {
    // If either neighbour is gone, the piece stays where it was.
    if (!_isDisplayType || !_previousTip || !_nextTip) return;
    // Between tips at x = 0 and x = 3, the two pieces of a gap stand at 1 and 2.
    Object().SetPosition(Lerp(_previousTip->Position(), _nextTip->Position(), _is1of3 ? 1.f / 3 : 2.f / 3));
    Object().SetLocalAngle(_previousTip->LocalAngle());
    // Copies the neighbour's visibility, so a hidden strand shows no pieces in its gaps.
    Get<SpriteRenderer>()->SetEnabled(_previousTip->Get<SpriteRenderer>()->IsEnabled());
}

void UdonFragment::UpdateSkin() {
    const auto picture = Get<SpriteRenderer>();
    if (!picture || !picture->GetSprite()) return;
    // End pieces are recognised by "half" in the sprite's name, so a renamed end sprite would get
    // the middle picture.
    const bool isEnd = picture->GetSprite().Name().find("half") != std::string::npos;
    picture->SetSprite(isEnd ? SkinData::UdonHalf() : SkinData::UdonNormal());
}

void UdonFragment::OnTriggerEnter(Collider& other) {
    const auto strand = Strand();
    // A tip that has reached the goal stops here, so it counts once and can no longer lose the
    // level by crossing the line.
    if (_isGoal || !strand) return;
    if (other.Object().HasTag(TagName::GOAL_POINT)) {
        _isGoal = true;
        strand->Goal();
    } else if (other.Object().HasTag(TagName::GAME_OVER_LINE)) {
        strand->GameOver();
    }
}

// Moves a tip that has scored to the caught layer, once. With 14 tips this starts when the seventh
// is in, as 7 inside then equals 7 outside. Earlier tips change over in later calls, while they
// still touch the goal.
void UdonFragment::OnTriggerStay(Collider& other) {
    if (!_isGoal || Object().Layer() == LayerNo::CAUGHT_UDON || !other.Object().HasTag(TagName::GOAL_POINT)) return;
    // A flung tip may have left again within the step, and would be shut out.
    if (!other.Bounds().Contains(Get<Rigidbody>()->Position())) return;
    // From now on the cup's lid holds this tip against flicks. Any sooner, and a strand that hangs mostly outside could
    // neither slide in nor fall.
    if (const auto strand = Strand(); strand && strand->IsMostlyIn()) Object().SetLayer(LayerNo::CAUGHT_UDON);
}

// Looked up on each call and not cached, since SolidifyUdon may add the Udon long after the piece
// was created.
Ref<Udon> UdonFragment::Strand() const {
    const auto parent = Object().Parent();
    return parent ? parent->Get<Udon>() : nullptr;
}

REGISTER_COMPONENT(UdonFragment);

}  // namespace vermel
