#include <SDL.h>

#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/runtime/engine.h"

namespace Platform {
namespace {

/// The window reports points in its own units, which on a dense display are larger than pixels.
Vector2 ToScreen(SDL_Window* window, int x, int y) {
    Vector2Int size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return Screen::FromWindowFraction((Vector2(x, y) + 0.5f) / Vector2(size));
}

/// Touches arrive here too, as the left button.
void HandleButton(SDL_Window* window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vector2 point = ToScreen(window, event.x, event.y);
    if (event.state == SDL_RELEASED) {
        Input::ReleasePointer(point);
    } else if (Rect{{0, 0}, Screen::Size()}.Contains(point)) {
        Input::PressPointer(point);
    }
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: Device::SetInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: Device::SetInBackground(false); break;
        default: break;
    }
}

void HandleEvent(SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Engine::Current().RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(window, event.button); break;
        case SDL_MOUSEMOTION: Input::MovePointer(ToScreen(window, event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            Input::TurnWheel(ToScreen(window, event.wheel.mouseX, event.wheel.mouseY),
                             {event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::PressBack();
            break;
        default: break;
    }
}

}  // namespace

void Window::PumpEvents(TimeSpan limit) {
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(limit).count();
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));

    SDL_PumpEvents();
    Screen::FitInto(PixelSize());
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(_window.get(), event);
}

}  // namespace Platform
