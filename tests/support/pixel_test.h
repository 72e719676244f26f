// The fixture of tests that look at pixels: an engine that draws into an offscreen window.
//
//     EXPECT_THAT(Shot().At(10, 20), IsColor(Red));
#pragma once

#include <ostream>

#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"
#include "tests/support/engine_test.h"

namespace Platform {

void PrintTo(Color32 color, std::ostream* out);

namespace Testing {

inline constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// Every channel is within `tolerance` of the colour's, counted in bytes.
::testing::Matcher<Color32> IsColor(Color color, int tolerance = 2);

/// A sprite of one colour with its pivot in the middle. The size is in canvas units.
Sprite SolidSprite(Color color, Vector2 size);

class PixelTest : public EngineTest {
protected:
    /// The screen starts at `Screen::DefaultSize`, which is also the window's size.
    PixelTest() { AttachWindow(); }

    /// Call it again after `StartEngine`.
    void AttachWindow();

    /// A new camera at the origin.
    Camera& AddCamera(float orthographicSize);

    /// Runs a frame and draws it. Pixels count from the top left. If the environment variable PURRBIT_SHOTS names a
    /// folder, the picture is saved there under the test's name.
    Image Shot();

    /// The pixel of a shot at a screen point, which counts from the lower left.
    static Color32 PixelAt(const Image& shot, Vector2 screenPoint);
};

}  // namespace Testing
}  // namespace Platform
