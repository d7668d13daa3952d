/*
 * Dresses a goal cup and applies the big and slow items to it. Enabling runs the whole sequence:
 * items that are already owned take effect, old decorations go, then the parts get their sprites
 * and extra objects. Outside the draw mode the cup also listens to the shop, so an item used later
 * takes the same path, and flags keep each item from acting twice. Parts are found by words in
 * their object names, so renaming an object in a level changes how it is dressed and scaled.
 * Subclasses replace the item methods and reuse Enlarge and Parts.
 */
#include "play/cup/udon_base.h"

#include <fmt/core.h>

#include "Scripts/Constants/AutoCreating/TagName.h"
#include "app/skin_data.h"
#include "engine/core/resources.h"
#include "play/hud/shop_hub.h"
#include "play/skin_effects/cylinder_effect_general.h"
#include "play/strand/udon_fragment.h"
#include "save/common_define.h"

namespace vermel {
namespace {

constexpr int FIRST_EFFECT_SKIN = 12;
constexpr int LAST_EFFECT_SKIN = 18;
constexpr int OPACITY_SKIN = 16;
constexpr int BONE_SKIN = 17;
constexpr float LOWEST_SEE_THROUGH_FRONT = -5;
constexpr float BIG_BALLOON_LIFT = 0.3f;

// Matches case-sensitive substrings, not whole words: "Normal_2" matches "Normal", but so does
// "Thing" match "Thin", which matters when a new child of a cup is named.
bool ContainsAny(std::string_view name, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [name](std::string_view word) { return name.find(word) != name.npos; });
}

// The parent's name tells the kind of part and the picture's own name tells the side, so a
// "CylinderBack" directly under a "Cut" object is a cut back. A picture nested one level deeper is
// not recognised.
bool IsPicture(const SceneObject& picture, std::string_view side, bool (*isPart)(std::string_view)) {
    return picture.Parent() && isPart(picture.Parent()->Name()) && picture.NameContains(side);
}

bool IsDrawMode() {
    return CommonDefine::GetCurrentGameMode() == CommonDefine::GameMode::ILoveVermel;
}

// Returns an empty sprite for a picture that is neither front nor back of a cup part; ChangeSkin
// then leaves that picture alone.
Sprite SkinSpriteFor(const SceneObject& picture) {
    if (UdonBase::IsSpriteCylinderNormalBack(picture)) return SkinData::CylinderBack();
    if (UdonBase::IsSpriteCylinderNormalFront(picture)) return SkinData::CylinderFront();
    if (UdonBase::IsSpriteCylinderCutBack(picture)) return SkinData::CylinderCutBack();
    if (UdonBase::IsSpriteCylinderCutFront(picture)) return SkinData::CylinderCutFront();
    return {};
}

}  // namespace

// A name may match several words. "BigCut" is a cylinder and a cut one, so IsCylinderNormal is
// false for it, while "Big" alone counts as normal.
bool UdonBase::IsCylinder(std::string_view name) {
    return ContainsAny(name, {"Basis", "Normal", "Thin", "Cut", "Big"});
}
bool UdonBase::IsCylinderCut(std::string_view name) {
    return ContainsAny(name, {"Cut"});
}
bool UdonBase::IsSpriteCylinderNormalBack(const SceneObject& picture) {
    return IsPicture(picture, "CylinderBack", IsCylinderNormal);
}
bool UdonBase::IsSpriteCylinderNormalFront(const SceneObject& picture) {
    return IsPicture(picture, "CylinderFront", IsCylinderNormal);
}
bool UdonBase::IsSpriteCylinderCutBack(const SceneObject& picture) {
    return IsPicture(picture, "CylinderBack", IsCylinderCut);
}
bool UdonBase::IsSpriteCylinderCutFront(const SceneObject& picture) {
    return IsPicture(picture, "CylinderFront", IsCylinderCut);
}

float UdonBase::HeightOf(const SceneObject& part) {
    const auto picture = part.GetInChildren<Renderer>();
    return picture ? picture->Bounds().Size().y : 0;  // A part without a picture grows or shrinks in place.
}

void UdonBase::Describe(Settings& settings) {
    settings.Add("correctTimeStage", CorrectTimeStage);
    settings.Add("correct2FishStage", Correct2FishStage);
    settings.Add("correctBigBalloonStage", CorrectBigBalloonStage);
    settings.Add("correctMultiTinyCylinderStage", CorrectMultiTinyCylinderStage);
}

// Runs when the cup is created, so it marks the pieces that exist at that moment; one made later
// keeps its own value.
void UdonBase::DetectStaticUdon() {
    for (const auto& piece : FindAll<UdonFragment>()) piece->IsStaticUdon = true;
}

void UdonBase::OnEnabled() {
    // Must come before the items, because ScaleUpSpeed works on this body.
    _rigidbody2D = Get<Rigidbody>();
    if (!IsDrawMode()) {
        ShopHub::OnUseBigItem.Add(this, &UdonBase::ScaleUpTranform);
        ShopHub::OnUseSlowItem.Add(this, &UdonBase::ScaleUpSpeed);
        if (UserData::IsOwedBigItem()) ScaleUpTranform();
        if (UserData::IsOwedSlowItem()) {
            // A level open without the level screen has no shop, and its cup still takes the item.
            if (const auto shop = ShopHub::Instance()) shop->CheckAndUseSlowItem();
            ScaleUpSpeed();
        }
    }
    // A cup that is enabled again is dressed again, and must not wear its decorations twice.
    for (const auto& decoration : std::exchange(_decorations, {})) Destroy(decoration);
    // Dressing follows enlarging so that CheckAddCylinderEffect copies a part's enlarged x scale
    // into z.
    ChangeSkin();
    CheckAddCylinderEffect();
}

void UdonBase::OnDisabled() {
    ShopHub::OnUseBigItem.Remove(this);
    ShopHub::OnUseSlowItem.Remove(this);
}

void UdonBase::ChangeSkin() {
    if (!UserData::CanChangeSkinCylinder()) return;
    const int skin = UserData::SkinCylinder();
    const bool isSeeThrough = skin == OPACITY_SKIN || skin == BONE_SKIN;

    // Skins 16 and 17 also lie in the range of CheckAddCylinderEffect, so they get two extras for
    // each part: 17 brings CylinderSkinBone here and CylinderEffectHard_06 there.
    if (isSeeThrough) {
        for (const auto& part : DecoratedParts()) {
            const auto extra = Decorate(
                *part, skin == BONE_SKIN ? "Udon/Prefabs/CylinderSkinBone" : "Udon/Prefabs/CylinderSkinOpacity");
            // A missing skin picture leaves the part as it was, with nothing more to hide when the cup breaks.
            if (const auto breakable = part->Get<BreakableCupPart>(); breakable && extra)
                breakable->ListNeedHide.push_back(extra);
        }
    }
    for (const auto& picture : Object().GetAllInChildren<SpriteRenderer>()) {
        SceneObject& object = picture->Object();
        const Sprite sprite = SkinSpriteFor(object);
        if (!sprite) continue;
        picture->SetSprite(sprite);
        // The comparison is strict and in the parent's space: a front at -5.2 is switched off and
        // one at exactly -5 stays.
        if (isSeeThrough && object.NameContains("CylinderFront") && object.LocalPosition().y < LOWEST_SEE_THROUGH_FRONT)
            object.SetActive(false);
    }
}

void UdonBase::CheckAddCylinderEffect() {
    const int skin = UserData::SkinCylinder();
    // Skins 12 to 18 map to the templates _01 to _07; skin 16, for example, gives 16 - 12 + 1 = 5
    // and loads CylinderEffectHard_05.
    if (skin < FIRST_EFFECT_SKIN || skin > LAST_EFFECT_SKIN) return;

    // Extras inherit the scale of the cup and of the part they hang under, so the depth of both is
    // matched to their width before any is added.
    Object().SetLocalScaleZ(Object().LocalScale().x);
    for (const auto& part : DecoratedParts()) {
        part->SetLocalScaleZ(part->LocalScale().x);
        Decorate(*part, fmt::format("Udon/Prefabs/Effect/CylinderEffectHard_{:02}", skin - FIRST_EFFECT_SKIN + 1));
    }
}

// Narrower than Parts: it skips inactive children and deeper descendants, and a name that matches
// only "Big" gets no extras.
std::vector<Ref<SceneObject>> UdonBase::DecoratedParts() const {
    auto parts = Object().Children();
    std::erase_if(parts, [](const auto& child) {
        return !child->IsActiveSelf() || !ContainsAny(child->Name(), {"Basis", "Normal", "Thin", "Cut"});
    });
    return parts;
}

// Records what it makes in _decorations, which OnEnabled empties and destroys; an extra made in
// another way would pile up with each enabling. The vacant flag is set before activation so that
// whatever activation starts can read it.
Ref<SceneObject> UdonBase::Decorate(SceneObject& part, std::string_view templatePath) {
    const auto original = Resources::Template(templatePath);
    if (!original) return {};  // A skin without its extras still dresses the cup.
    const auto decoration = _decorations.emplace_back(Instantiate(original, part));
    if (const auto variants = decoration->Get<CylinderEffectGeneral>()) variants->isVacant = IsCylinderCut(part.Name());
    decoration->SetActive(true);
    return decoration;
}

std::vector<Ref<SceneObject>> UdonBase::Parts() {
    auto parts = Object().Subtree();
    std::erase_if(parts, [](const auto& object) { return !IsCylinder(object->Name()); });
    return parts;
}

// The draw mode returns before the flag is touched, so it does not use up the one enlargement.
void UdonBase::ScaleUpTranform() {
    if (IsDrawMode() || std::exchange(_wasScaleUpTranform, true)) return;
    // A tagged effect under a part already grows with it; enlarged by itself as well, it would end
    // at 1.5 * 1.5 = 2.25 times its size.
    for (const auto& part : Parts())
        if (!part->HasTag(TagName::CYLINDER_EFFECT)) OnAdjustPosAfterScaleUpTranform.Raise(Enlarge(*part));
}

float UdonBase::Enlarge(SceneObject& part) {
    const float rate = FactoryRateScaleTranform(part.Name());
    part.SetLocalScale(part.LocalScale() * rate);
    const float height = HeightOf(part);
    const float drop = (height - height / rate) / 2;
    part.Move({0, -drop});
    CorrectStage(part);
    return drop;
}

// Runs after the drop of Enlarge and on top of it: a part lowered by 0.75 ends 0.45 below its
// first place when the flag is set.
void UdonBase::CorrectStage(SceneObject& cylinder) {
    if (CorrectBigBalloonStage) cylinder.Move({0, BIG_BALLOON_LIFT});
}

void UdonBase::ScaleUpSpeed() {
    // A cup without a body of its own has no motion to smooth.
    if (!std::exchange(_wasScaleUpSpeed, true) && _rigidbody2D) _rigidbody2D->SetInterpolated(true);
}

REGISTER_COMPONENT(UdonBase);

}  // namespace vermel
