/*
 * Finds skin pictures by id and keeps each one once loaded. Every accessor goes through `Entity`,
 * which has the path patterns read before the first lookup, and then asks the table of its picture
 * type. The tables hold both the patterns and the loaded sprites.
 */
#include "app/skin_data.h"

#include <array>

#include <fmt/format.h>

#include "app/data_asset.h"

namespace vermel {
namespace {

/// One picture of every skin of a kind.
template <SkinKind Kind>
struct Pictures {
    // The id passes through `KnownSkin` before it serves as an index.
    Sprite Of(int id) {
        id = KnownSkin(Kind, id);
        // Skin 1 takes the last path, every other skin the first. With two paths, id 1 uses
        // `paths[1]` and id 3 formats `paths[0]` with 3; with one path both use `paths[0]`. An
        // empty list makes `at` throw. A sprite that still tests false after loading is tried
        // again on the next call.
        if (!sprites[id])
            sprites[id] = Sprite::Load(fmt::format(fmt::runtime(paths.at(id == 1 ? paths.size() - 1 : 0)), id));
        return sprites[id];
    }

    std::vector<std::string> paths;  // The pattern, and after it skin 1's path if that differs.
    // One slot more than there are skins, so that an id up to the count indexes directly.
    std::array<Sprite, SkinCount(Kind) + 1> sprites;
};

}  // namespace

struct SkinData::Asset {
    static constexpr const char* PATH = "Data/SkinData";

    void Describe(Settings& settings) {
        settings.Require("CylinderBack", back.paths);
        settings.Require("CylinderFront", front.paths);
        settings.Require("CylinderCutBack", cutBack.paths);
        settings.Require("CylinderCutFront", cutFront.paths);
        settings.Require("UdonNormal", normal.paths);
        settings.Require("UdonHalf", half.paths);
        settings.Require("UdonIcon", icon.paths);
        settings.Require("Beam", beam.paths);
    }

    Pictures<SkinKind::Cylinder> back, front, cutBack, cutFront;
    Pictures<SkinKind::Udon> normal, half, icon, beam;
};

SkinData::Asset& SkinData::Entity() {
    return DataAsset<Asset>();
}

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
