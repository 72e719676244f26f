// The window and its OpenGL ES 3 context, which is current on the creating thread for as long as the window lives.
// There is one at a time. It needs no engine, and must outlive whatever holds GL objects.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/date_time.h"
#include "platform/runtime/math.h"

struct SDL_Window;

namespace Platform {

class Image;

struct WindowSettings {
    std::string title;
    /// With none: 9:16, as tall as suits the display, or `Screen::DefaultSize` offscreen.
    std::optional<Vector2Int> size;
    /// Needs no display, and is never seen. Its default framebuffer is real all the same.
    bool offscreen = false;
};

class Window {
public:
    /// Raises `IoError` when there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Of the default framebuffer, which has eight bits a colour and eight of stencil.
    Vector2Int PixelSize() const;

    void SetIcon(const Image& icon);

    /// Shows what has been drawn.
    void Swap();

    /// Hands what has happened to the current engine: to `Input`, to `Screen`, and as pause, focus and the request to
    /// quit, which SIGTERM and SIGINT make too. If nothing has, it first sleeps until something does, `limit` at most.
    void PumpEvents(TimeSpan limit = {});

private:
    struct Video;

    std::unique_ptr<Video> _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    /// In the window's own units, as the events handed over so far have it. SDL's own answer already counts the changes
    /// whose events are still queued, and would misplace a click that came before them.
    Vector2Int _handedSize{0, 0};
};

}  // namespace Platform
