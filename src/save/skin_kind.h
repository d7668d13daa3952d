#pragma once

namespace vermel {

/// The two things that wear skins: the cup and the strands.
enum class SkinKind { Cylinder, Udon };

/// The skin that every player starts with; ids count up from it.
constexpr int DEFAULT_SKIN = 1;

constexpr int SkinCount(SkinKind kind) {
    return kind == SkinKind::Cylinder ? 18 : 12;
}

/// An id that names no skin, as a damaged store may hold, stands for the default one rather than leave nothing to draw.
constexpr int KnownSkin(SkinKind kind, int id) {
    return id >= DEFAULT_SKIN && id <= SkinCount(kind) ? id : DEFAULT_SKIN;
}

}  // namespace vermel
