/*
 * Draws the whole screen into the window or into a texture that is read back as an image.
 * DrawFrame and Capture both set up the target and then call Draw, so both show the same layers.
 * Draw fills the background, then adds the world, the screen roots, marks if wanted, and the
 * overlay, all on one BatchCanvas. The order of these steps is what puts one layer over another.
 */
#include "engine/render/graphics.h"

#include "engine/core/lifecycle.h"
#include "engine/host/device.h"
#include "engine/render/batch_canvas.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"

namespace vermel {
namespace {

enum class Purpose { Window, Capture, MarkedCapture };

// Set at the end of Draw, so it tells of the last frame or capture, whichever came later.
int drawCalls = 0;

struct Queued {
    /// The sorting layer and the order within it.
    std::pair<int, int> group;
    // The object's Z; the greater it is, the further back.
    float depth;
    Renderer* renderer;
};

/// From back to front.
std::vector<Queued> WorldRenderers() {
    std::vector<Queued> queue;
    ForEachRunning([&](Component& component) {
        auto* renderer = dynamic_cast<Renderer*>(&component);
        // Renderers under a ScreenRoot are left out here, as they are not part of the world.
        if (renderer && !renderer->Object().GetInParents<ScreenRoot>())
            queue.push_back(
                {{renderer->SortingLayerIndex(), renderer->SortingOrder()}, renderer->Object().Z(), renderer});
    });
    // The depth is negated to put the far ones first: 5 comes before 1. Equal items keep the order
    // in which they run.
    std::ranges::stable_sort(queue, {}, [](const Queued& item) { return std::pair(item.group, -item.depth); });
    return queue;
}

/// The canvas culls each piece, since underlays and particles reach past a renderer's bounds.
void DrawWorld(BatchCanvas& canvas, const Affine& view) {
    const std::vector<Queued> queue = WorldRenderers();
    for (auto first = queue.begin(); first != queue.end();) {
        const auto end =
            std::find_if(first, queue.end(), [&](const Queued& item) { return item.group != first->group; });
        // All underlays of a group come before its first picture, so that none covers a neighbour
        // in the same group.
        for (const auto draw : {&Renderer::DrawUnderlay, &Renderer::Draw}) {
            for (const Queued& item : std::span(first, end)) {
                // Opacity, clip or mask left by one renderer must not reach the next.
                canvas.Reset(view);
                Guarded(*item.renderer, [&] { (item.renderer->*draw)(canvas); });
            }
        }
        first = end;
    }
}

// Fills a rectangle, because SDL_RenderClear ignores the viewport and would paint over the bars
// beside it.
void Clear(Gpu& gpu, Color color) {
    const auto byte = [](float channel) { return Uint8(std::lround(Clamp01(channel) * 255)); };
    SDL_SetRenderDrawColor(gpu.Sdl(), byte(color.r), byte(color.g), byte(color.b), 255);
    SDL_RenderFillRect(gpu.Sdl(), nullptr);
}

/// Fills the renderer's viewport, of `size` pixels, with an area of the screen.
void Draw(Gpu& gpu, const Rect& area, Vec2 size, Purpose purpose) {
    const Vec2 scale = size / area.Size();
    // Turns the vertical axis over: for an area from 0 to 720 at scale 1, the screen's 720 becomes
    // row 0 and its 0 becomes row 720.
    BatchCanvas canvas(gpu, Affine::Of(Vec2(-area.min.x, area.max.y) * scale, 0, {scale.x, -scale.y}), size);

    const Ref<Camera> camera = Camera::Main();
    Clear(gpu, camera ? camera->Background() : Camera::PAPER);
    if (camera) DrawWorld(canvas, camera->WorldToScreen());

    ForEachRunning([&](Component& component) {
        if (auto* root = dynamic_cast<ScreenRoot*>(&component)) {
            canvas.Reset();
            root->DrawScreen(canvas);
        }
    });

    // Marks are placed in the world, so they need a camera.
    if (camera && purpose == Purpose::MarkedCapture) {
        canvas.Reset(camera->WorldToScreen());
        Marks marks(canvas);
        ForEachRunning([&](Component& component) { component.OnDrawMarks(marks); });
    }

    canvas.Reset();
    ForEachRunning([&](Component& component) {
        Overlay overlay(canvas, purpose == Purpose::Window);
        component.OnOverlayDraw(overlay);
    });
    // Finish sends the last batch, so it has to run before Capture reads the pixels.
    drawCalls = canvas.Finish();
}

}  // namespace

Image Graphics::Capture(const CaptureOptions& options) {
    const Rect area = options.area.value_or(Rect{{}, Device::Current().ScreenSize()});
    const Vec2 size = glm::round(area.Size() * options.scale);
    // Written as a negation so that sizes that are not numbers fail too.
    if (!(size.x >= 1 && size.y >= 1)) throw Error("cannot capture an empty area");
    const int width = int(size.x), height = int(size.y);

    Gpu& gpu = Gpu::Current();
    // Destroying the target turns the renderer back to its window.
    const auto target =
        Own(SDL_CreateTexture(gpu.Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
            "capture the screen");
    if (SDL_SetRenderTarget(gpu.Sdl(), target.get()) != 0) ThrowSdlError("capture the screen");
    Draw(gpu, area, size, options.marks ? Purpose::MarkedCapture : Purpose::Capture);

    Image image = BlankImage(width, height);
    // Reads from the present target, so the texture must still be set and alive here.
    if (SDL_RenderReadPixels(gpu.Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) != 0)
        ThrowSdlError("capture the screen");
    // Blending may leave other alphas in the target, but a capture is opaque.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

std::vector<Renderer*> Graphics::WorldOrder() {
    std::vector<Renderer*> order;
    for (const Queued& item : WorldRenderers()) order.push_back(item.renderer);
    return order;
}

int Graphics::DrawCalls() {
    return drawCalls;
}

void Graphics::DrawFrame(Gpu& gpu, const Rect& viewport) {
    constexpr Color BARS = Color::Hex(0x2a201b);
    // The bars need the whole window, so the viewport of the frame before is lifted first and the
    // new one set after.
    SDL_RenderSetViewport(gpu.Sdl(), nullptr);
    Clear(gpu, BARS);
    const SDL_Rect pixels{int(viewport.min.x), int(viewport.min.y), int(viewport.Size().x), int(viewport.Size().y)};
    SDL_RenderSetViewport(gpu.Sdl(), &pixels);
    Draw(gpu, {{}, Device::Current().ScreenSize()}, viewport.Size(), Purpose::Window);
}

}  // namespace vermel
