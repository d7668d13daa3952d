#pragma once

#include "engine/render/texture_cache.h"

namespace vermel {

/// A window's renderer and its textures.
class Gpu {
public:
    /// That of the open window. Without one, a driver that needs no display is started, once for the process.
    static Gpu& Current();

    Gpu(SDL_Window& window, Uint32 rendererFlags);
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    SDL_Renderer* Sdl() const { return _renderer.get(); }
    TextureCache& Textures() { return _textures; }

private:
    SdlPtr<SDL_Renderer> _renderer;
    TextureCache _textures;
};

}  // namespace vermel
