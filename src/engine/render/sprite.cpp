/*
 * Loads pictures from SVG or PNG resources and makes pixels of them at a requested size. Load
 * keeps each success in a cache, and copies of a sprite share one Picture. For an SVG only the
 * root tag is read at first, to get the frame and slice borders; Rasterise reads the file again
 * and draws it. A PNG is decoded at once and later only scaled down.
 */
#include "engine/render/sprite.h"

#include <array>
#include <sstream>
#include <unordered_map>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/resources.h"
#include "engine/render/picture.h"
#include "engine/render/surface.h"
#include "engine/storage/files.h"

namespace vermel {
namespace {

/// The opening `<svg` tag, without its closing bracket.
std::string_view RootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    // When there is no `<svg`, this search starts at npos and fails too, so one check covers both.
    const std::size_t end = svg.find('>', start);
    if (end == svg.npos) throw Error("it has no svg element");
    return svg.substr(start, end - start);
}

/// Nothing when the tag has no such attribute.
std::optional<std::array<float, 4>> FourNumbers(std::string_view tag, std::string_view attribute) {
    const std::size_t name = tag.find(attribute);
    if (name == tag.npos) return std::nullopt;
    // Without a quote, npos + 1 wraps to 0 and the text begins with `<svg`, which then fails as a
    // number.
    std::string text(tag.substr(tag.find_first_of("\"'", name) + 1));
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, 4> numbers{};
    for (float& number : numbers)
        if (!(stream >> number)) throw Error(fmt::format("its {} is not four numbers", attribute));
    return numbers;
}

void ReadSvgRoot(std::string_view svg, Sprite::Picture& picture) {
    const std::string_view tag = RootTag(svg);
    // A missing viewBox becomes four zeros and is refused below, whereas a missing data-slice
    // becomes zeros that pass and mean no borders.
    const auto [x, y, width, height] = FourNumbers(tag, "viewBox").value_or(std::array<float, 4>{});
    if (width <= 0 || height <= 0) throw Error("it has no viewBox with an area");
    // SVG counts y downward and the frame upward, so top and bottom swap signs and places. A
    // viewBox of "-10 -20 30 40" gives (-10, -20) to (20, 20).
    picture.frame = {{x, -y - height}, {x + width, -y}};

    const auto [left, top, right, bottom] = FourNumbers(tag, "data-slice").value_or(std::array<float, 4>{});
    if (std::min({left, top, right, bottom}) < 0 || left + right > width || top + bottom > height)
        throw Error("its data-slice does not fit in its viewBox");
    picture.lowBorder = {left, bottom};
    picture.highBorder = {right, top};
}

Image RasteriseSvg(const std::string& file, int width, int height) {
    std::string svg = ReadFile(file).value_or("");
    // Later attributes win. Setting both sides fills whole pixels, so that tiles meet without a seam.
    const std::string_view tag = RootTag(svg);
    // The tag is a view into `svg`, so its end is turned into an offset before the insertion,
    // which may move the text. The attributes land just before the closing bracket.
    svg.insert(tag.data() - svg.data() + tag.size(),
               fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height));
    // The stream reads the text in place, so `svg` must outlive it and stay unchanged. The loader
    // does not free the stream; the SdlPtr does.
    const SdlPtr<SDL_RWops> stream(SDL_RWFromConstMem(svg.data(), int(svg.size())));
    return ToImage(*Own(IMG_LoadSVG_RW(stream.get()), "draw " + file));
}

/// Each pixel is the mean of those it covers, weighted by their alpha.
Image Shrunk(const Image& source, int width, int height) {
    Image result = BlankImage(width, height);
    std::uint8_t* out = result.pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, out += 4) {
            std::uint64_t sum[3] = {}, alpha = 0, count = 0;
            // Neighbouring ranges meet without overlap, so each source pixel counts once: 5
            // columns shrunk to 2 are split into 0 to 1 and 2 to 4. A target larger than the
            // source would leave some ranges empty.
            for (int row = y * source.height / height; row < (y + 1) * source.height / height; ++row) {
                for (int column = x * source.width / width; column < (x + 1) * source.width / width; ++column) {
                    const std::uint8_t* in = &source.pixels[(std::size_t(row) * source.width + column) * 4];
                    for (int c = 0; c < 3; ++c) sum[c] += std::uint64_t(in[c]) * in[3];
                    alpha += in[3];
                    ++count;
                }
            }
            // Avoids dividing by zero and leaves the pixel as BlankImage made it.
            if (alpha == 0) continue;
            // Dividing by the alpha sum keeps transparent pixels from darkening the colour: opaque
            // red beside transparent black stays 255 red, with alpha 255 / 2 = 127.
            for (int c = 0; c < 3; ++c) out[c] = std::uint8_t(sum[c] / alpha);
            out[3] = std::uint8_t(alpha / count);
        }
    }
    return result;
}

std::shared_ptr<Sprite::Picture> NewPicture() {
    // Numbering starts at 1, so the default id of 0 is never given out here.
    static std::uint64_t lastId = 0;
    return std::make_shared<Sprite::Picture>(Sprite::Picture{.id = ++lastId});
}

}  // namespace

Image Sprite::Picture::Rasterise(int width, int height) const {
    if (IsVector()) return RasteriseSvg(svgFile, width, height);
    return width == bitmap.width && height == bitmap.height ? bitmap : Shrunk(bitmap, width, height);
}

Sprite Sprite::Load(std::string_view path) {
    // Files do not change while the process runs, so this outlives a run of the game.
    static std::unordered_map<std::string, Sprite> loaded;
    // The asset folder is part of the key, so equal paths in two folders stay apart.
    const std::string key = fmt::format("{}/{}", Resources::AssetFolder(), path);
    if (const auto held = loaded.find(key); held != loaded.end()) return held->second;

    Sprite sprite;
    try {
        // An SVG is preferred to a PNG of the same path.
        if (const std::string svg = Resources::File(path, ".svg"); !svg.empty()) {
            sprite._picture = NewPicture();
            sprite._picture->svgFile = svg;
            ReadSvgRoot(ReadFile(svg).value_or(""), *sprite._picture);
        } else if (const std::string png = Resources::File(path, ".png"); !png.empty()) {
            auto image = Image::DecodePng(ReadFile(png).value_or(""));
            if (!image) throw Error("it is not a PNG file");
            sprite = FromImage(std::move(*image));
        } else {
            return {};
        }
    } catch (const Error& damage) {
        ReportError(fmt::format("the picture \"{}\" is damaged: {}", path, damage.what()));
        // Failures are not cached, so a later call tries the file again and reports it again.
        return {};
    }
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    sprite._picture->name = path.substr(path.rfind('/') + 1);
    return loaded[key] = sprite;
}

Sprite Sprite::FromImage(Image image) {
    Sprite sprite;
    sprite.Replace(std::move(image));
    return sprite;
}

void Sprite::Replace(Image image) {
    // Negative sizes are ruled out first, since they would wrap in the unsigned product. A size of
    // zero with no pixels passes.
    if (image.width < 0 || image.height < 0 || image.pixels.size() != std::size_t(image.width) * image.height * 4)
        throw Error("an image's pixels do not match its size");
    // A bitmap's Picture is changed in place, so every copy shows the new pixels under the same id
    // and only the revision tells them apart. An empty or SVG sprite gets a Picture of its own,
    // and other copies of the SVG keep theirs.
    if (!_picture || _picture->IsVector()) _picture = NewPicture();
    _picture->frame = Rect::Around({}, {image.width, image.height});
    _picture->bitmap = std::move(image);
    ++_picture->revision;
}

std::string Sprite::Name() const {
    return _picture ? _picture->name : "";
}
Rect Sprite::Frame() const {
    return _picture ? _picture->frame : Rect();
}

void SettingType<Sprite>::Read(Sprite& value, const Data& data, SceneObject*) {
    // Cleared first, so that no value or an empty text means an empty sprite and is no error. A
    // path that yields no picture fails, whether it is missing or damaged.
    value = {};
    if (data.IsNothing() || data.AsText().empty()) return;
    value = Sprite::Load(data.text);
    if (!value) data.Fail(fmt::format("there is no picture \"{}\"", data.text));
}

}  // namespace vermel
