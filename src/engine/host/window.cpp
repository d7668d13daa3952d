/*
 * Drives the engine from an SDL window. The loop handles waiting events, passing touches to
 * `Input` in the game's own screen coordinates, and then runs as many frames as the clock says are
 * due, drawing only the last. Losing the focus makes the loop wait for events without advancing
 * the game, and gaining it resumes play without catching up. `Fitted` places the screen between
 * its bars both for drawing and for mapping touches back.
 */
#include "engine/host/window.h"

#include <chrono>
#include <thread>

#include "engine/host/input.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/picture.h"

namespace vermel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto FRAME = std::chrono::nanoseconds(1'000'000'000 / 60);
/// A slow display gets up to this many game frames for each that it shows. The rest of a stall is dropped.
constexpr long MOST_FRAMES_AT_ONCE = 4;
constexpr int BACKGROUND_WAIT_MS = 100;
/// Leaves room for the title bar.
constexpr float PART_OF_DISPLAY = 0.9f;
constexpr int ICON_SIDE = 128;
constexpr long MOUSE = -1;

/// SDL's video, for as long as this lives.
struct Video {
    Video() {
        // Otherwise SDL would also report a touch as a mouse event, and one finger would press
        // twice, once as itself and once as `MOUSE`.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // Left to itself, SDL asks the window manager to bypass the compositor and keeps the
        // screensaver off. These two hints decline both.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // SDL_GetHint reads the environment too, so a driver that the user named there is kept.
        const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        if (!isDriverChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM");  // Never one that shows nothing.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("open a window");
    }
    Video(const Video&) = delete;
    // Also ends the joystick subsystem, which `Rumble` may have started later.
    ~Video() { SDL_Quit(); }
};

/// The largest rectangle of the screen's shape in the middle of `room`, in whole pixels.
Rect Fitted(Vec2 screen, Vec2 room) {
    // A 750x1334 screen in a room of 1920x1080 is scaled by 0.81 to 607x1080, with its corner at
    // (656, 0). Each side is at least 1, so that `ToScreen` does not divide by zero in a window of
    // no size.
    const Vec2 size = glm::max(glm::round(screen * std::min(room.x / screen.x, room.y / screen.y)), Vec2(1));
    const Vec2 corner = glm::floor((room - size) / 2.f);
    return {corner, corner + size};
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title, Vec2 screen, bool fullscreen) {
    Vec2 size = screen;
    // The window is never larger than the game's screen. A usable area of 1920x1080 allows
    // 1728x972, so a 750x1334 screen opens at 546x972. If the display cannot be measured, the full
    // size is used.
    if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0)
        size = Fitted(screen, glm::min(screen, Vec2(display.w, display.h) * PART_OF_DISPLAY)).Size();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                                flags),
               "open a window");
}

/// Controllers are looked for only now, because that takes long enough to delay the first frame.
void Rumble(float seconds) {
    constexpr Uint16 STRENGTH = 0xa000;
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // A controller opened by an earlier call is found again by its id, since each
        // SDL_JoystickOpen would add another reference to it.
        SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (!stick) stick = SDL_JoystickOpen(i);
        if (stick) SDL_JoystickRumble(stick, STRENGTH, STRENGTH, Uint32(seconds * 1000));
    }
}

}  // namespace

class Window::Host {
public:
    Host(const std::string& title, Vec2 screen, bool fullscreen)
        : _screen(screen), _window(OpenWindow(title, screen, fullscreen)), _gpu(*_window, SDL_RENDERER_PRESENTVSYNC) {}

    SDL_Window* Sdl() const { return _window.get(); }

    void Run(Engine& engine) {
        auto due = Clock::now();
        while (!_isClosing) {
            // With a null event SDL leaves what arrived in the queue, for the poll below to take.
            if (_isInBackground) SDL_WaitEventTimeout(nullptr, BACKGROUND_WAIT_MS);
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
            if (_isInBackground) {
                // Time in the background is written off, or it would count as a stall on return.
                due = Clock::now();
                continue;
            }

            // If `due` passed 40 ms ago, 40 / 16.7 gives 2, so 3 frames are owed: two run undrawn
            // and the third is shown. `due` then lies 10 ms ahead. After a stall of one second it
            // still moves on by all 61 frames, though only 4 are run.
            const long frames = 1 + (Clock::now() - due) / FRAME;
            due += frames * FRAME;
            for (long i = 1; i < std::min(frames, MOST_FRAMES_AT_ONCE); ++i) engine.Frame();
            engine.Frame(Time::FRAME, [this] { Show(); });
            std::this_thread::sleep_until(due);
        }
        engine.Quit();
    }

private:
    void Show() {
        int width = 0, height = 0;
        // Drawing needs real pixels, which on a high-density display outnumber the window units
        // that `Size` returns and mouse events use.
        SDL_GetRendererOutputSize(_gpu.Sdl(), &width, &height);
        Graphics::DrawFrame(_gpu, Fitted(_screen, {width, height}));
        SDL_RenderPresent(_gpu.Sdl());
    }

    Vec2 Size() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(Sdl(), &width, &height);
        return {width, height};
    }

    /// A point on a bar counts as the nearest one on the screen.
    Vec2 ToScreen(Vec2 inWindow) const {
        const Rect shown = Fitted(_screen, Size());
        const Vec2 part = (shown.ClosestPoint(inWindow) - shown.min) / shown.Size();
        // SDL counts y downwards from the top and the game upwards from the bottom, so the shown
        // area's upper left corner becomes (0, 1334) on a 750x1334 screen.
        return Vec2(part.x, 1 - part.y) * _screen;
    }

    void Handle(const SDL_Event& event, Engine& engine) {
        const auto button = [&] { return ToScreen({event.button.x, event.button.y}); };
        // SDL gives a finger's place as a part of the window, from 0 to 1.
        const auto finger = [&] { return ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Size()); };
        switch (event.type) {
            case SDL_QUIT:  // Also SIGINT and SIGTERM.
                _isClosing = true;
                break;
            case SDL_WINDOWEVENT: HandleWindow(event.window.event, engine); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) Input::Press(MOUSE, button());
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) Input::Release(MOUSE, button());
                break;
            // Motion with no button held arrives here too, and `Input::Drag` ignores a pointer
            // that is not down.
            case SDL_MOUSEMOTION: Input::Drag(MOUSE, ToScreen({event.motion.x, event.motion.y})); break;
            case SDL_MOUSEWHEEL:
                // `Scroll` adds up until the next frame, so notches turned in the background would
                // all arrive at once on return.
                if (!_isInBackground)
                    Input::Scroll(event.wheel.preciseY, ToScreen({event.wheel.mouseX, event.wheel.mouseY}));
                break;
            case SDL_FINGERDOWN: Input::Press(event.tfinger.fingerId, finger()); break;
            case SDL_FINGERMOTION: Input::Drag(event.tfinger.fingerId, finger()); break;
            case SDL_FINGERUP: Input::Release(event.tfinger.fingerId, finger()); break;
            default: break;
        }
    }

    void HandleWindow(Uint8 change, Engine& engine) {
        // The second test keeps a repeated loss of focus from running the closing frames again.
        if (change == SDL_WINDOWEVENT_FOCUS_LOST && !_isInBackground) {
            _isInBackground = true;
            engine.LeaveForBackground([this] { Show(); });
        } else if (change == SDL_WINDOWEVENT_FOCUS_GAINED) {
            _isInBackground = false;
            engine.SetInBackground(false);
        } else if (_isInBackground && (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            // No frames run in the background, so an uncovered or resized window is redrawn here,
            // without advancing the game.
            Show();
        }
    }

    // The order of these members matters. The window needs SDL's video and the GPU needs the
    // window, and they are destroyed in reverse, with SDL_Quit last.
    Video _video;
    Vec2 _screen;
    SdlPtr<SDL_Window> _window;
    Gpu _gpu;
    bool _isInBackground = false;
    bool _isClosing = false;
};

Window::Window(const std::string& title, Vec2 screenSize, bool fullscreen)
    : _host(std::make_unique<Host>(title, screenSize, fullscreen)) {}

// Defined here because the unique_ptr needs the complete `Host` to delete it.
Window::~Window() = default;

Language Window::SystemLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), &SDL_free);
    // The list ends with an entry whose language is null, and the list itself is null when SDL
    // knows no preference.
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        const std::string_view code = locale->language;
        // Tested first because `ParseLanguage` throws for other codes, and here they are merely
        // skipped.
        if (code == "en" || code == "ja" || code == "zh" || code == "ko") return ParseLanguage(code);
    }
    return Language::English;
}

void Window::Equip(Device& device) {
    device.browser = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
    device.clipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    device.rumble = &Rumble;
}

void Window::SetIcon(const Sprite& icon) {
    if (!icon) return;
    const Image image = icon.GetPicture().Rasterise(ICON_SIDE, ICON_SIDE);
    // SDL makes its own copy of the icon, so the image may go when this returns.
    SDL_SetWindowIcon(_host->Sdl(), ViewAsSurface(image).get());
}

void Window::Run(Engine& engine) {
    _host->Run(engine);
}

}  // namespace vermel
