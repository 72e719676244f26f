/*
 * Draws a canvas into an image and compares its pixels with what the scene should show.
 * Expectations are given in world units with the origin at the middle of the screen: probes are
 * converted to pixels, and found pixels are converted back to world bounds. Most tests set up a
 * few plain coloured shapes, take a shot, and often change one thing and shoot again.
 */
#include "platform/device/screen.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/time.h"
#include "platform/ui/canvas/backdrop_capture.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas/rect_mask.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"
#include "tests/support/canvas_fixture.h"
#include "tests/support/pixel_test.h"

namespace Platform::Testing {
namespace {

constexpr Color Black = Color::Black();
constexpr Color White = Color::White();

class UiDrawingTest : public WithCanvas<PixelTest> {
protected:
    struct Probe {
        Vector2 world;
        Color color;
    };

    // An image with an empty sprite is drawn as a plain rectangle of its colour.
    static SpriteImage& AddBox(SceneObject& parent, Color color, Vector2 size, Vector2 position = {}) {
        return Add<SpriteImage>(parent, size, position, Sprite{}, color);
    }

    void ExpectColors(const Image& shot, std::initializer_list<Probe> probes) const {
        for (const auto& [world, color] : probes) {
            EXPECT_THAT(PixelAt(shot, OnScreen(world)), IsColor(color)) << "at " << world.x << ", " << world.y;
        }
    }

    /// In the world, round the pixels of that colour.
    Rect BoundsOfColor(const Image& shot, Color color) const {
        // The wide tolerance lets blended edge pixels count as part of the shape.
        const auto matches = IsColor(color, 100);
        // Starts inside out, so that the first match sets both corners. Without a match it stays
        // so and equals no real rectangle.
        Rect bounds{Vector2(1e6), Vector2(-1e6)};
        for (int y = 0; y < shot.Height(); ++y) {
            for (int x = 0; x < shot.Width(); ++x) {
                if (shot.At(x, y) == Color32{} || !matches.Matches(shot.At(x, y))) continue;
                // Rows of the image run down while the world's y runs up, so row 0 becomes the
                // highest pixel.
                const Vector2 pixel(x, shot.Height() - 1 - y);
                // A pixel covers an area: its low corner may lower the minimum, and the corner one
                // pixel further may raise the maximum.
                bounds = {glm::min(bounds.min, canvas.ScreenToWorld(pixel)),
                          glm::max(bounds.max, canvas.ScreenToWorld(pixel + 1.0f))};
            }
        }
        return bounds;
    }
};

TEST_F(UiDrawingTest, LaterObjectsAndEmbeddedRenderersLieOnTopAndGroupsFade) {
    AddBox(root, Red, {400, 400});
    auto& sparkle = root.CreateChild("Sparkle").AddComponent<SpriteRenderer>(SolidSprite(Green, {200, 200}));
    sparkle.SetPass(DrawPass::Embedded);
    // Brings the sprite from world units to canvas units, so that it covers 200 of the 400 units
    // of the red box.
    sparkle.Object().SetLocalScale(CanvasUnitsPerWorldUnit);
    // The group has no size of its own, which does not hide its child. At an alpha of 0.5 the blue
    // mixes evenly with the green below.
    auto& group = Add<CanvasGroup>(root, {0, 0}, {});
    group.SetAlpha(0.5f);
    AddBox(group.Object(), Blue, {100, 100});
    // Would cover everything if a disabled graphic were drawn.
    AddBox(root, White, {400, 400}).SetEnabled(false);

    ExpectColors(Shot(), {{{150, 0}, Red}, {{75, 0}, Green}, {{0, 0}, {0, 0.5f, 0.5f}}});
}

TEST_F(UiDrawingTest, NestedMasksClipToWhatTheyShareAndNothingAfterThem) {
    auto& outer = Add<RectMask>(root, {400, 400}, {});
    // The inner mask reaches from 0 to 400 across and the outer one from -200 to 200, so 0 to 200
    // is left. The height is that of the inner mask, 100.
    AddBox(Add<RectMask>(outer.Object(), {400, 100}, {200, 0}).Object(), Red, {2000, 2000});
    // Lies wholly outside the outer mask, so the two share nothing and the box must not show.
    AddBox(Add<RectMask>(outer.Object(), {100, 100}, {0, 600}).Object(), Green, {2000, 2000});
    // Comes after the masks and outside them, and so reveals clipping that was not undone.
    AddBox(root, Blue, {100, 100}, {0, -600});

    const Image shot = Shot();
    EXPECT_EQ(BoundsOfColor(shot, Red), (Rect{{0, -50}, {200, 50}}));
    ExpectColors(shot, {{{0, 600}, Black}, {{0, -600}, Blue}});
}

TEST_F(UiDrawingTest, SlicedBordersKeepTheirWidthUntilThereIsNoRoom) {
    Image picture({60, 60}, ToColor32(Red));
    // Blue covers 10 to 40 across and 20 to 50 down, two pixels into each border. Borders are not
    // stretched, so those pixels keep their distance from the frame: the left edge is at -300 + 10
    // and the right one at 300 - 20.
    picture.Paste(Image({30, 30}, ToColor32(Blue)), {10, 20});
    Sprite frame = Sprite::FromTexture(std::make_shared<Texture>(picture));
    frame.borders = {.left = 12, .top = 22, .right = 22, .bottom = 12};
    auto& image = Add<SpriteImage>(root, {600, 400}, {}, frame);
    EXPECT_EQ(BoundsOfColor(Shot(), Blue), (Rect{{-290, -190}, {280, 180}}));

    // Narrower than the two side borders, which need 12 + 22. They have to shrink to stay inside
    // the rectangle.
    image.GetRectTransform().SetSize({12, 400});
    EXPECT_EQ(BoundsOfColor(Shot(), Red), (Rect{{-6, -200}, {6, 200}}));
}

TEST_F(UiDrawingTest, FillsShowTheirShareOfThePictureUnsqueezed) {
    // The left half is red and the right half blue, so a probe tells which part of the picture
    // lies under it.
    Image picture({16, 16}, ToColor32(Red));
    picture.Paste(Image({8, 16}, ToColor32(Blue)), {8, 0});
    auto& image = Add<SpriteImage>(root, {400, 400}, {}, Sprite::FromTexture(std::make_shared<Texture>(picture)));
    const auto shotOf = [&](FillMethod method, float amount) {
        image.SetFillMethod(method);
        image.SetFillAmount(amount);
        return Shot();
    };

    // A quarter of 400 ends at -100. Were the whole picture squeezed into that strip, the probe at
    // -105 would be blue.
    ExpectColors(shotOf(FillMethod::FromLeft, 0.25f), {{{-105, 0}, Red}, {{-95, 0}, Black}});
    ExpectColors(shotOf(FillMethod::FromTop, 0.25f), {{{100, 105}, Blue}, {{100, 95}, Black}});
    // 0.625 of a turn is 225 degrees from the top, which ends on the diagonal of the lower left
    // corner. The last two probes lie on either side of it.
    ExpectColors(shotOf(FillMethod::Clockwise, 0.625f),
                 {{{195, 195}, Blue}, {{195, -195}, Blue}, {{-100, -110}, Red}, {{-110, -100}, Black}});
    // A quarter turn the other way covers just the upper left.
    ExpectColors(shotOf(FillMethod::CounterClockwise, 0.25f),
                 {{{-195, 5}, Red}, {{-195, -5}, Black}, {{50, 50}, Black}});
    ExpectColors(shotOf(FillMethod::Clockwise, 1), {{{-50, 195}, Red}});
    ExpectColors(shotOf(FillMethod::Clockwise, 0), {{{2, 195}, Black}});
}

TEST_F(UiDrawingTest, AnOutlinedTitleIsCentredInsideItsOutline) {
    // The tag colours the letters alone, so letters and outline can be told apart by colour.
    Add<Label>(root, {1000, 400}, {}, "<color=#00FF00>НП</color>",
               TextStyle{.size = 200, .outlineWidth = 0.1f, .outlineColor = Red});
    const Image shot = Shot();
    const Rect letters = BoundsOfColor(shot, Green);
    const Rect outline = BoundsOfColor(shot, Red);
    EXPECT_LT(glm::length(letters.Center()), 4);
    EXPECT_NEAR(letters.Height(), 156, 6);
    // An outline of 0.1 at size 200 is 20 wide and counts on both sides.
    EXPECT_NEAR(outline.Width() - letters.Width(), 40, 4);
    EXPECT_NEAR(outline.Height() - letters.Height(), 40, 4);
}

TEST_F(UiDrawingTest, TextStaysCrispWhenTheScreenGrows) {
    Screen::SetSize({54, 96});
    Add<Label>(root, {1000, 400}, {}, "H", TextStyle{.size = 300});
    // Draws the text once while the screen is tiny. Glyphs kept from this shot and stretched later
    // would look blurred.
    Shot();
    Screen::SetSize(Screen::DefaultSize);
    const Image shot = Shot();

    // Across the two stems there are four edges.
    int grey = 0;
    for (int x = 0; x < shot.Width(); ++x) {
        // The row lies above the crossbar of the H, so it crosses the stems alone. Levels between
        // 20 and 235 count as a blurred edge.
        const uint8_t level = PixelAt(shot, {x, OnScreen({0, 60}).y}).r;
        grey += level > 20 && level < 235 ? 1 : 0;
    }
    EXPECT_LE(grey, 6);
    // A blank picture has no grey either; this makes sure that the letter is there at full height.
    EXPECT_GT(BoundsOfColor(shot, White).Height(), 200);
}

TEST_F(UiDrawingTest, AHeldButtonIsSquashedInStoppedTimeAndKeepsItsScale) {
    Time::SetScale(0);
    auto& button = Add<Button>(root, {400, 200}, {100, 300});
    AddBox(button.Object(), Green, {400, 200});
    AddBox(root, Blue, {400, 200}, {0, -300});

    Input::PressPointer(OnScreen({100, 300}));
    // The squash plays although the time scale is 0.
    RunSeconds(0.3);
    const Image held = Shot();
    // At rest the button reaches from -100 to 300 and from 200 to 400. Held, it is 384 by 176
    // round the same centre.
    EXPECT_EQ(BoundsOfColor(held, Green), (Rect{{-92, 212}, {292, 388}}));
    EXPECT_THAT(BoundsOfColor(held, Blue).Size(), IsAt(400, 200));
    // The squash is in the drawing, not in the object's own scale.
    EXPECT_EQ(button.Object().LocalScale(), Vector3(1));

    Input::CancelPointer();
    RunSeconds(0.3);
    EXPECT_THAT(BoundsOfColor(Shot(), Green).Size(), IsAt(400, 200));
}

TEST_F(UiDrawingTest, ABackdropHoldsWhatLiesBehindItsWindowAndNothingElse) {
    Camera& camera = AddCamera(5);
    camera.SetBackground(Black);
    SceneObject& sky = SceneObject::Create("Sky");
    // Drawn in the pass of the cameras, so the camera sees it even without a capture.
    sky.AddComponent<Canvas>(7, DrawPass::Cameras);
    AddBox(sky, Blue, {1080, 400});
    SceneObject& loading = SceneObject::Create("Loading");
    loading.AddComponent<Canvas>(1);
    AddBox(loading, White, {100, 100}, {400, 0});

    AddBox(root, Green, {100, 100}, {-400, 0});
    SceneObject& window = root.CreateChild("Window");
    SceneObject& backdrop = window.CreateChild("Backdrop");
    AddBox(window, Red, {100, 100});
    AddBox(root, Red, {100, 100}, {200, 0});
    const auto cameraPicture = [&] {
        RenderTexture target(Screen::Size());
        camera.RenderInto(target);
        return target.ReadPixels();
    };

    // The window stays in the tree, and its place there decides what is behind it, even when the
    // backdrop or the window itself is inactive.
    for (SceneObject* inactive : {&backdrop, &window}) {
        inactive->SetActive(false);
        const BackdropCapture capture(backdrop);
        // Green comes before the window and is captured. The red box after it and the canvas above
        // are left out, so the sky shows there.
        ExpectColors(cameraPicture(), {{{-400, 0}, Green}, {{0, 0}, Blue}, {{200, 0}, Blue}, {{400, 0}, Blue}});
    }
    // The capture ended with its scope, and the camera no longer sees the canvas.
    ExpectColors(cameraPicture(), {{{-400, 0}, Blue}});
    ExpectColors(Shot(), {{{-400, 0}, Green}, {{200, 0}, Red}, {{400, 0}, White}});
}

TEST_F(UiDrawingTest, AlternatingPicturesAndTextAreBatched) {
    const Sprite sprite = SolidSprite(Red, {10, 10});
    for (int row = 0; row < 10; ++row) {
        // Rows are 90 apart and 80 high, so none overlaps the next.
        auto& pill = Add<SpriteImage>(root, {300, 80}, {0, row * 90}, sprite);
        Add<Label>(pill.Object(), {300, 80}, {}, std::to_string(row));
    }
    Shot();
    // Twenty elements take two draws at most, although pictures and texts take turns in the tree.
    EXPECT_LE(Graphics::DrawCalls(), 2);
}

}  // namespace
}  // namespace Platform::Testing
