/*
 * Converts between SDL surfaces, PNG bytes and Image, whose pixels are rows of four bytes, RGBA,
 * without gaps.
 */
#include <cstring>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/render/surface.h"

namespace vermel {
namespace {

SdlPtr<SDL_Surface> Converted(SDL_Surface& surface, Uint32 format) {
    return Own(SDL_ConvertSurfaceFormat(&surface, format, 0), "convert a picture");
}

}  // namespace

// SDL keeps just its latest message, so this has to be called before another SDL call can replace
// it.
void ThrowSdlError(std::string_view failedTo) {
    throw Error(fmt::format("cannot {}: {}", failedTo, SDL_GetError()));
}

Image BlankImage(int width, int height) {
    // All zero, so clear throughout. The product is widened before it can overflow an int.
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
}

Image ToImage(SDL_Surface& surface) {
    // The converted copy has the wanted format, so this calls itself only once.
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) return ToImage(*Converted(surface, SDL_PIXELFORMAT_RGBA32));
    Image image = BlankImage(surface.w, surface.h);
    const std::size_t rowBytes = std::size_t(surface.w) * 4;
    // Copied row by row, as a surface's rows may be padded to a longer pitch.
    for (int y = 0; y < surface.h; ++y)
        std::memcpy(&image.pixels[y * rowBytes],
                    static_cast<const char*>(surface.pixels) + std::ptrdiff_t(y) * surface.pitch, rowBytes);
    return image;
}

// Shares the image's pixels without copying, so the image must outlive the surface and nothing may
// write through it.
SdlPtr<SDL_Surface> ViewAsSurface(const Image& image) {
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                  image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
               "read a picture");
}

std::optional<Image> Image::DecodePng(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    const SdlPtr<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())));
    const SdlPtr<SDL_Surface> surface(IMG_isPNG(stream.get()) ? IMG_LoadPNG_RW(stream.get()) : nullptr);
    return surface ? std::optional(ToImage(*surface)) : std::nullopt;
}

std::string Image::EncodePng(bool withAlpha) const {
    SdlPtr<SDL_Surface> surface = ViewAsSurface(*this);
    if (!withAlpha) surface = Converted(*surface, SDL_PIXELFORMAT_RGB24);

    std::string bytes;
    const auto stream = Own(SDL_AllocRW(), "encode a picture");
    // The stream appends straight to `bytes`, which therefore has to stay in place until the
    // picture is saved.
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes; fewer would count as a failure.
        return count;
    };
    // The 0 leaves the stream open, as `stream` still owns it.
    if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) ThrowSdlError("encode a picture");
    return bytes;
}

}  // namespace vermel
