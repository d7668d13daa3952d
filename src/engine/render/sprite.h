#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings.h"

namespace vermel {

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha; not premultiplied).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Nothing for damaged data.
    static std::optional<Image> DecodePng(std::string_view bytes);
    /// Without alpha, 24 bits a pixel.
    std::string EncodePng(bool withAlpha = true) const;
};

/// A picture, cheap to copy; the default one is empty and draws nothing. In a file it is a resource path.
///
/// An SVG's origin is its pivot, and it is rasterised on first use at the size it is shown. A PNG's pivot is its
/// middle.
class Sprite {
public:
    static constexpr float PIXELS_PER_UNIT = 100;

    /// Empty when there is no such resource; a damaged one is also reported.
    static Sprite Load(std::string_view path);
    static Sprite FromImage(Image image);
    /// Shows other pixels in every copy of a sprite made from an image, as a video does.
    void Replace(Image image);

    explicit operator bool() const { return _picture != nullptr; }
    bool operator==(const Sprite&) const = default;
    /// The last part of its path.
    std::string Name() const;
    /// In its own pixels around the pivot, y upward.
    Rect Frame() const;

    struct Picture;
    /// Only of a sprite that is not empty.
    const Picture& GetPicture() const { return *_picture; }

private:
    std::shared_ptr<Picture> _picture;
};

template <>
struct SettingType<Sprite> {
    static void Read(Sprite& value, const Data& data, SceneObject* owner);
};

}  // namespace vermel
