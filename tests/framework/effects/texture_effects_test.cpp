/*
 * Checks two components that change which part of a texture a renderer shows: one steps through
 * the cells of a sheet over time, the other repeats the texture by world size. The four cells have
 * different colours, so a single pixel of a screenshot tells which cell lies there.
 */
#include "framework/engine/effects/texture_sheet_animation.h"
#include "framework/engine/effects/texture_tiling.h"
#include "platform/device/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "tests/support/pixel_test.h"

namespace Quorvel {
namespace {

using namespace Testing;

/// A sheet of four cells fills the screen, two world units wide: red and green below, blue and white above.
class TextureEffects : public PixelTest {
protected:
    TextureEffects() {
        Screen::SetSize({80, 80});
        AddCamera(1);

        Image cells({16, 16}, Color32::White());
        // Image rows count from the top, so y = 8 is the lower half.
        cells.Paste(Image({8, 8}, ToColor32(Red)), {0, 8});
        cells.Paste(Image({8, 8}, ToColor32(Green)), {8, 8});
        cells.Paste(Image({8, 8}, ToColor32(Blue)), {0, 0});
        Sprite sprite = SolidSprite({}, Vector2(2 * CanvasUnitsPerWorldUnit));
        // Repeating has to be on, because tiling reads beyond the texture's edge.
        sprite.page = std::make_shared<Texture>(cells, TextureOptions{.repeat = true});
        sheet.AddComponent<SpriteRenderer>(sprite);
    }

    SceneObject& sheet = SceneObject::Create("Sheet");
};

TEST_F(TextureEffects, SheetWrapsRoundAndRestartsWhenEnabled) {
    // Cells count from the lower left: red 0, green 1, blue 2, white 3. At 4 frames a second, half
    // a second adds two, and 3 + 2 = 5 wraps round to 1, green. Another quarter second gives 2,
    // blue.
    auto& animation = sheet.AddComponent<TextureSheetAnimation>(TextureSheet{.fps = 4, .startFrame = 3});
    EXPECT_THAT(Shot().At(20, 60), IsColor(Color::White()));
    RunSeconds(0.5);
    EXPECT_THAT(Shot().At(20, 20), IsColor(Green));
    RunSeconds(0.25);
    EXPECT_THAT(Shot().At(60, 60), IsColor(Blue));

    animation.SetEnabled(false);
    // Enabling starts again from startFrame, cell 3, and not from the blue cell where it stopped.
    animation.SetEnabled(true);
    EXPECT_THAT(Shot().At(20, 60), IsColor(Color::White()));
}

TEST_F(TextureEffects, SheetWithoutRendererIsReportedOnce) {
    SceneObject::Create("Bare").AddComponent<TextureSheetAnimation>();
    // The second frame would show a repeated report if the component kept trying.
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("/Bare: required component not found: Renderer"));
}

TEST_F(TextureEffects, TilingRepeatsByWorldSize) {
    // One tile is 1 world unit wide and 2 high, that is 40 by 80 pixels here. Column 30 lies in
    // the right half of the first tile, and column 50 is 10 pixels into the second, so in its left
    // half.
    sheet.AddComponent<TextureTiling>(Vector2(1, 2));
    const Image shot = Shot();
    EXPECT_THAT(shot.At(30, 60), IsColor(Green));
    EXPECT_THAT(shot.At(50, 60), IsColor(Red));
    EXPECT_THAT(shot.At(50, 20), IsColor(Blue));
}

}  // namespace
}  // namespace Quorvel
