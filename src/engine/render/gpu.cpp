#include "engine/render/gpu.h"

namespace vermel {
namespace {

Gpu* current = nullptr;

/// Never closed: at exit, the driver may be gone before static objects are.
Gpu& OpenOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);  // It warns of every graphics card that it does not find.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("draw without a window");
    auto window = Own(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN), "draw without a window");
    return *new Gpu(*window.release(), 0);
}

}  // namespace

Gpu& Gpu::Current() {
    return current ? *current : OpenOffscreen();
}

Gpu::Gpu(SDL_Window& window, Uint32 rendererFlags)
    : _renderer(Own(SDL_CreateRenderer(&window, -1, rendererFlags | SDL_RENDERER_TARGETTEXTURE), "start drawing")),
      _textures(*_renderer) {
    current = this;
}

Gpu::~Gpu() {
    current = nullptr;
}

}  // namespace vermel
