#include <SDL.h>

#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/runtime/engine.h"

namespace Platform {
namespace {

/// The window reports points in its own units, which on a dense display are larger than pixels. `size` is the
/// window's at the moment of the event.
Vector2 ToScreen(Vector2Int size, int x, int y) {
    return Screen::FromWindowFraction((Vector2(x, y) + 0.5f) / Vector2(glm::max(size, 1)));
}

/// Touches arrive here too, as the left button.
void HandleButton(Vector2Int size, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vector2 point = ToScreen(size, event.x, event.y);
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

void HandleEvent(Vector2Int size, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Engine::Current().RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(size, event.button); break;
        case SDL_MOUSEMOTION: Input::MovePointer(ToScreen(size, event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            Input::TurnWheel(ToScreen(size, event.wheel.mouseX, event.wheel.mouseY),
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

    // Polling goes on reading from the display, so SDL's window size may already count a resize whose event, and the
    // clicks after it, are still to come. Each event is taken in the size of its moment, and the screen follows each
    // resize in turn.
    const auto fitScreen = [this] {
        Vector2Int size;
        SDL_GetWindowSize(_window.get(), &size.x, &size.y);
        Screen::FitInto(PixelSize() * glm::max(_handedSize, 1) / glm::max(size, 1));
    };
    fitScreen();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            _handedSize = {event.window.data1, event.window.data2};
            fitScreen();
        }
        HandleEvent(_handedSize, event);
    }
}

}  // namespace Platform
