/*
 * Maps a stage number to a PNG under the data folder and to a built-in sprite of the same base
 * name, so stage 7 is saved as thumbnail_stage_7.png.
 */
#include "drawmode/thumbnails.h"

#include <fmt/core.h>

#include "engine/host/device.h"
#include "engine/storage/files.h"
#include "save/define.h"

namespace vermel {
namespace {

std::string PathOf(int stage) {
    return fmt::format("{}/{}/{}", Device::Current().dataFolder, Define::STAGE_TEXTURE_PATH,
                       Thumbnails::FileName(stage));
}

}  // namespace

std::string Thumbnails::FileName(int stage) {
    return fmt::format("thumbnail_stage_{}.png", stage);
}

Sprite Thumbnails::BuiltIn(int stage) {
    return Sprite::Load(fmt::format("ILoveVermel/Thumbnails/thumbnail_stage_{}", stage));
}

Sprite Thumbnails::Saved(int stage) {
    const auto bytes = ReadFile(PathOf(stage));
    // An unreadable file and a failed decode both end as nullopt, so one test leads either to the
    // built-in picture.
    auto picture = bytes ? Image::DecodePng(*bytes) : std::nullopt;
    return picture ? Sprite::FromImage(std::move(*picture)) : BuiltIn(stage);
}

void Thumbnails::Save(int stage, const Image& picture) {
    WriteFileAtomically(PathOf(stage), picture.EncodePng(false));
}

}  // namespace vermel
