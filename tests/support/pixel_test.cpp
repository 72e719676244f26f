/*
 * Draws a frame into a window that the tests share, reads it back and compares its bytes with a
 * wanted colour.
 */
#include "tests/support/pixel_test.h"

#include <cstdlib>

#include "platform/device/window.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

namespace Platform {

// GoogleTest finds this through the namespace of `Color32`, so it has to stay outside `Testing`.
void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

namespace Testing {
namespace {

// The worst channel decides: with a tolerance of 2, a red of 253 passes for 255 and one of 252
// does not.
MATCHER_P2(IsNear, wanted, tolerance, "is near " + ::testing::PrintToString(wanted)) {
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                     std::abs(arg.a - wanted.a)}) <= tolerance;
}

/// Opening a window takes longer than most tests, so they share one. It is never closed: unloading the driver would
/// make the leak checker blame us for what the driver keeps.
const Window& SharedWindow() {
    static const Window* const window = new Window({.title = "Tests", .offscreen = true});
    return *window;
}

}  // namespace

::testing::Matcher<Color32> IsColor(Color color, int tolerance) {
    return IsNear(ToColor32(color), tolerance);
}

// One pixel is stretched over the whole size.
Sprite SolidSprite(Color color, Vector2 size) {
    return {.page = std::make_shared<Texture>(Image({1, 1}, ToColor32(color))), .size = size, .pivot = size / 2.0f};
}

void PixelTest::AttachWindow() {
    Graphics::Attach(SharedWindow());
}

Camera& PixelTest::AddCamera(float orthographicSize) {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.SetOrthographicSize(orthographicSize);
    return camera;
}

Image PixelTest::Shot() {
    // The frame runs first, so that the shot shows what the test has just changed.
    RunFrames();
    Image shot = Graphics::Screenshot();
    if (const char* folder = std::getenv("PURRBIT_SHOTS")) {
        const auto& test = *::testing::UnitTest::GetInstance()->current_test_info();
        shot.SavePng(std::filesystem::path(folder) / fmt::format("{}.{}.png", test.test_suite_name(), test.name()));
    }
    return shot;
}

Color32 PixelTest::PixelAt(const Image& shot, Vector2 screenPoint) {
    const Vector2Int pixel = glm::floor(screenPoint);
    // Turns the row over: in a shot 960 high, screen y 0.2 is row 959. A y of 960 would be row -1,
    // so points must lie below the height.
    return shot.At(pixel.x, shot.Height() - 1 - pixel.y);
}

}  // namespace Testing
}  // namespace Platform
