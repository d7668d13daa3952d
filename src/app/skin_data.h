#pragma once

#include "engine/render/sprite.h"
#include "save/user_data.h"

namespace vermel {

/// The pictures of the skins, loaded on first use from where "Data/SkinData" says. Without an id: the skin in use.
class SkinData {
public:
    static Sprite CylinderBack(int id = UserData::SkinCylinder());
    static Sprite CylinderFront(int id = UserData::SkinCylinder());
    static Sprite CylinderCutBack(int id = UserData::SkinCylinder());
    static Sprite CylinderCutFront(int id = UserData::SkinCylinder());

    static Sprite UdonNormal(int id = UserData::SkinUdon());
    /// For the tips at a strand's two ends.
    static Sprite UdonHalf(int id = UserData::SkinUdon());
    /// For the menus.
    static Sprite UdonIcon(int id = UserData::SkinUdon());
    static Sprite Beam(int id = UserData::SkinUdon());

    /// Does nothing: pictures once loaded stay for the run.
    static void Refresh() {}

private:
    struct Asset;
    /// Where the pictures are found, read on first use, and those loaded so far.
    static Asset& Entity();
};

}  // namespace vermel
