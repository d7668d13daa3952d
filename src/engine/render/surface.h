#pragma once

#include <memory>

#include <SDL.h>

#include "engine/render/sprite.h"

namespace vermel {

/// Frees what SDL made.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_RWops* stream) const { SDL_FreeRW(stream); }
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws an `Error` that gives SDL's reason.
[[noreturn]] void ThrowSdlError(std::string_view failedTo);

/// Takes over what an SDL call made; throws when that is null.
template <class T>
SdlPtr<T> Own(T* made, std::string_view failedTo) {
    if (!made) ThrowSdlError(failedTo);
    return SdlPtr<T>(made);
}

/// Transparent.
Image BlankImage(int width, int height);
Image ToImage(SDL_Surface& surface);
/// A surface that reads the image's own pixels.
SdlPtr<SDL_Surface> ViewAsSurface(const Image& image);

}  // namespace vermel
