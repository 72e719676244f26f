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
    SpriteImage& below = Add<SpriteImage>(root, {400, 400}, {0, 600}, Sprite(), Green);
    SceneObject& window = RectTransform::CreateStretched(root, "Window").Object();
    RawImage& image = RectTransform::CreateStretched(window, "Blur").Object().AddComponent<RawImage>();
    UIBlurTexture& blur = image.Object().AddComponent<UIBlurTexture>();
    SpriteImage& panel = Add<SpriteImage>(window, {400, 400}, {0, -600}, Sprite(), Blue);
};

TEST_F(BlurTest, BackdropBlursAllBehindTheWindowAndNothingOfIt) {
    EXPECT_FALSE(image.Object().IsActiveSelf());
    blur.BlurScreen();
    world.SetActive(false);

    const Image shot = Shot();
    EXPECT_THAT(PixelAt(shot, OnScreen({0, 0})), IsColor(Red));
    EXPECT_THAT(PixelAt(shot, OnScreen({200, 0})), IsColor({0.5f, 0, 0}, 30));
    EXPECT_GT(PixelAt(shot, OnScreen({212, 0})).r, 20) << "wider than mere scaling would smear it";
    EXPECT_THAT(PixelAt(shot, OnScreen({200, 600})), IsColor({0, 0.5f, 0}, 30));
    EXPECT_THAT(PixelAt(shot, OnScreen({204, -600})), IsColor(Color::Black()));
}

TEST_F(BlurTest, ClosingDropsThePictureAndTheNextIsTakenAnewBeforeTheWindowOpens) {
    blur.BlurScreen();
    const auto first = image.GetTexture();
    window.SetActive(false);
    EXPECT_EQ(image.GetTexture(), nullptr);
    EXPECT_FALSE(image.Object().IsActiveSelf());

    below.SetColor(Color::White());
    blur.BlurScreen();
    window.SetActive(true);
    below.Object().SetActive(false);
    EXPECT_THAT(PixelAt(Shot(), OnScreen({0, 600})), IsColor(Color::White()));
    EXPECT_EQ(image.GetTexture(), first);
}

}  // namespace
}  // namespace Quorvel
