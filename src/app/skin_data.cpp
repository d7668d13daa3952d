#include "app/skin_data.h"

#include <array>

#include <fmt/format.h>

#include "app/data_asset.h"

namespace vermel {
namespace {

/// One picture of every skin of a kind.
template <SkinKind Kind>
struct Pictures {
    Sprite Of(int id) {
        id = KnownSkin(Kind, id);
        if (!sprites[id]) sprites[id] = Sprite::Load(fmt::format(fmt::runtime(pathFormat), id));
        return sprites[id];
    }

    std::string pathFormat;
    std::array<Sprite, SkinCount(Kind) + 1> sprites;
};

struct SkinAsset {
    static constexpr const char* PATH = "Data/SkinData";

    void Describe(Settings& settings) {
        settings.Require("CylinderBack", back.pathFormat);
        settings.Require("CylinderFront", front.pathFormat);
        settings.Require("CylinderCutBack", cutBack.pathFormat);
        settings.Require("CylinderCutFront", cutFront.pathFormat);
        settings.Require("UdonNormal", normal.pathFormat);
        settings.Require("UdonHalf", half.pathFormat);
        settings.Require("UdonIcon", icon.pathFormat);
        settings.Require("Beam", beam.pathFormat);
    }

    Pictures<SkinKind::Cylinder> back, front, cutBack, cutFront;
    Pictures<SkinKind::Udon> normal, half, icon, beam;
};

SkinAsset& Entity() {
    return DataAsset<SkinAsset>();
}

}  // namespace

Sprite SkinData::CylinderBack(int id) {
    return Entity().back.Of(id);
}

Sprite SkinData::CylinderFront(int id) {
    return Entity().front.Of(id);
}

Sprite SkinData::CylinderCutBack(int id) {
    return Entity().cutBack.Of(id);
}

Sprite SkinData::CylinderCutFront(int id) {
    return Entity().cutFront.Of(id);
}

Sprite SkinData::UdonNormal(int id) {
    return Entity().normal.Of(id);
}

Sprite SkinData::UdonHalf(int id) {
    return Entity().half.Of(id);
}

Sprite SkinData::UdonIcon(int id) {
    return Entity().icon.Of(id);
}

Sprite SkinData::Beam(int id) {
    return Entity().beam.Of(id);
}

}  // namespace vermel
