/*
 * Fills up to three pictures with the halves of a cup and a strand, taken from a fixed id, from
 * the player's choice or from calls by other screens. Absent pictures and empty sprites are
 * skipped in Put().
 */
#include "menus/result/skin_preview.h"

#include <fmt/format.h>

#include "app/skin_data.h"

namespace vermel {

namespace {

void Put(const Ref<Picture>& picture, const Sprite& sprite) {
    if (picture && sprite) picture->SetSprite(sprite);
}

}  // namespace

std::string SkinPreview::GetCylinderNameByIndex(int index, bool isBack) {
    // Cup 12 gives main_cylinder_12_1a for its back and main_cylinder_12_1b for its front.
    return fmt::format("main_cylinder_{}_1{}", index, isBack ? "a" : "b");
}

void SkinPreview::Describe(Settings& settings) {
    settings.Add("textureBack", _textureBack);
    settings.Add("textureFront", _textureFront);
    settings.Add("spriteUdonSkin", _spriteUdonSkin);
    settings.Add("followsPlayer", _followsPlayer);
    settings.Add("id", _id);
    settings.Add("isCut", _isCut);
}

void SkinPreview::OnStarted() {
    if (_id != 0) {
        ShowCup(_id);
        ShowStrand(_id);
    }
    // The player's skins are applied after a fixed id and so replace it; the subscriptions then
    // keep them current.
    if (!_followsPlayer) return;
    ShowCup(UserData::SkinCylinder());
    ShowStrand(UserData::SkinUdon());
    UserData::OnSkinCylinderChange.Add(this, &SkinPreview::ShowCup);
    UserData::OnSkinUdonChange.Add(this, &SkinPreview::ShowStrand);
}

void SkinPreview::ShowCup(int id) {
    // A cup that has no pictures leaves the last one shown.
    if (KnownSkin(SkinKind::Cylinder, id) != id) return;
    Put(_textureBack, _isCut ? SkinData::CylinderCutBack(id) : SkinData::CylinderBack(id));
    Put(_textureFront, _isCut ? SkinData::CylinderCutFront(id) : SkinData::CylinderFront(id));
}

void SkinPreview::ShowStrand(int id) {
    Put(_spriteUdonSkin, SkinData::UdonIcon(id));
}

REGISTER_COMPONENT(SkinPreview);

}  // namespace vermel
