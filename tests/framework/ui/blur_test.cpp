/*
 * Renders a small scene and reads pixels back to check a window's blurred backdrop: what the
 * picture contains, when it is taken and dropped, and how a veil's colour is merged into it. The
 * first two tests take the picture and then hide part of the live scene, so whatever still shows
 * there must come from the picture. Positions are given in canvas units and turned into pixels by
 * OnScreen; the squares are 400 wide, so their side edges lie at 200.
 */
#include <algorithm>
#include <cstdlib>

#include "framework/engine/effects/blur_shader.h"
#include "framework/engine/effects/rt_manager.h"
#include "framework/ui/effects/ui_blur_texture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/sprite_image.h"
#include "tests/support/canvas_fixture.h"
#include "tests/support/pixel_test.h"

namespace Quorvel {
namespace {

using namespace Platform::Testing;

/// A red square in a black world, a green one on the interface below the window, and the window's own blue panel.
class BlurTest : public WithCanvas<PixelTest> {
protected:
    BlurTest() {
        AddCamera(9).SetBackground(Color::Black());
        SceneObject::Create("Effects").AddComponent<RtManager>({BlurShader::MakeMaterial(), 1, 2});
        world.AddComponent<SpriteRenderer>(SolidSprite(Red, {400, 400}));
    }

    SceneObject& world = SceneObject::Create("World");
    // Creation order decides what covers what: this square precedes the window and lies behind it,
    // and within the window the picture precedes the panel.
    SpriteImage& below = Add<SpriteImage>(root, {400, 400}, {0, 600}, Sprite(), Green);
    SceneObject& window = RectTransform::CreateStretched(root, "Window").Object();
    RawImage& image = RectTransform::CreateStretched(window, "Blur").Object().AddComponent<RawImage>();
    UIBlurTexture& blur = image.Object().AddComponent<UIBlurTexture>();
    SpriteImage& panel = Add<SpriteImage>(window, {400, 400}, {0, -600}, Sprite(), Blue);
};

TEST_F(BlurTest, BackdropBlursAllBehindTheWindowAndNothingOfIt) {
    EXPECT_FALSE(image.Object().IsActiveSelf());
    blur.BlurScreen();
    // With the live square gone, any red in the shot comes from the picture.
    world.SetActive(false);

    const Image shot = Shot();
    EXPECT_THAT(PixelAt(shot, OnScreen({0, 0})), IsColor(Red));
    // On the edge the blur mixes the square and the black beside it about equally, hence half the
    // colour with a wide tolerance. The green square's edge is checked the same way.
    EXPECT_THAT(PixelAt(shot, OnScreen({200, 0})), IsColor({0.5f, 0, 0}, 30));
    EXPECT_GT(PixelAt(shot, OnScreen({212, 0})).r, 20) << "wider than mere scaling would smear it";
    EXPECT_THAT(PixelAt(shot, OnScreen({200, 600})), IsColor({0, 0.5f, 0}, 30));
    // Just 4 units outside the blue panel, where its colour would have spread had the window been
    // part of the picture.
    EXPECT_THAT(PixelAt(shot, OnScreen({204, -600})), IsColor(Color::Black()));
}

TEST_F(BlurTest, ClosingDropsThePictureAndTheNextIsTakenAnewBeforeTheWindowOpens) {
    blur.BlurScreen();
    const auto first = image.GetTexture();
    // Closing the window clears the texture and hides the image, so an old picture cannot show
    // when it reopens.
    window.SetActive(false);
    EXPECT_EQ(image.GetTexture(), nullptr);
    EXPECT_FALSE(image.Object().IsActiveSelf());

    below.SetColor(Color::White());
    // The window is still closed here, so the picture must be taken by this call itself; white is
    // found later although the square is hidden by then.
    blur.BlurScreen();
    window.SetActive(true);
    below.Object().SetActive(false);
    EXPECT_THAT(PixelAt(Shot(), OnScreen({0, 600})), IsColor(Color::White()));
    // The texture is the same as the first time, only its content is new.
    EXPECT_EQ(image.GetTexture(), first);
}

TEST_F(BlurTest, AVeilLaidIntoThePictureLooksAsOneDrawnOverItAndComesBackWhenThePictureGoes) {
    // The veil is created after the panel and would tint it when drawn on top, but not when laid
    // into the picture behind it. The panel must stay out of both shots for them to be comparable.
    panel.Object().SetActive(false);
    const Color plum = Color::Rgb(0x3b2540).WithAlpha(0.5f);
    SpriteImage& veil =
        RectTransform::CreateStretched(window, "Veil").Object().AddComponent<SpriteImage>(Sprite(), plum);
    blur.BlurScreen();
    const Image drawnOver = Shot();

    window.SetActive(false);
    // Set while the window is closed, so the next picture already includes the veil.
    blur.SetVeil(veil);
    blur.BlurScreen();
    window.SetActive(true);
    // The veil itself turns transparent, otherwise its colour would be applied twice.
    EXPECT_EQ(veil.Alpha(), 0);
    const Image laidIn = Shot();
    // Stops the test on a size mismatch, since the loop uses one index for both images.
    ASSERT_EQ(laidIn.Size(), drawnOver.Size());
    int largest = 0;
    for (size_t i = 0; i < laidIn.Pixels().size(); ++i) {
        const Color32 a = laidIn.Pixels()[i];
        const Color32 b = drawnOver.Pixels()[i];
        largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    // The picture is blown up from a quarter of the screen's size after the veil is laid in, not before, so a channel
    // may be rounded the other way.
    EXPECT_LE(largest, 1);

    // Without the picture, as a window that slides away, the veil lies over the world itself again.
    image.Object().SetActive(false);
    // Hiding the picture alone must restore the veil's full colour, including its alpha of 0.5.
    EXPECT_EQ(veil.GetColor(), plum);
    const Color half{0.5f, 0.5f, 0.5f, 1};
    // Blending at alpha 0.5 takes half of the veil and half of what is behind it, so both colours
    // are halved here and added channel by channel.
    const Color over = Red * half;
    const Color laid = Color::Rgb(0x3b2540) * half;
    EXPECT_THAT(PixelAt(Shot(), OnScreen({0, 0})), IsColor({over.r + laid.r, over.g + laid.g, over.b + laid.b}, 3));
}

}  // namespace
}  // namespace Quorvel
