/*
 * Checks the manager that renders cameras into textures, blurs the result and offers itself as a
 * shared instance. The picture tests draw one red quarter on a black screen and read pixels near
 * its edges, where a blur or a wrong set of cameras shows at once. Pixel rows count from the top.
 * The instance tests need no picture and run on the plain engine fixture.
 */
#include "framework/engine/effects/rt_manager.h"

#include "framework/engine/effects/blur_shader.h"
#include "platform/device/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "tests/support/pixel_test.h"

namespace Quorvel {
namespace {

using namespace Testing;

RtManager& AddManager(int iterations = 1) {
    return SceneObject::Create("RtManager")
        .AddComponent<RtManager>({.blurMaterial = BlurShader::MakeMaterial(), .blurIterations = iterations});
}

/// The top right quarter of the screen is red.
class ScreenPictures : public PixelTest {
protected:
    ScreenPictures() {
        Screen::SetSize({400, 400});
        // The square is one world unit wide and the view two. With its pivot in the lower left
        // corner, it reaches from the screen's centre to the top right.
        Sprite quarter = SolidSprite(Red, Vector2(CanvasUnitsPerWorldUnit));
        quarter.pivot = {0, 0};
        SceneObject::Create("Quarter").AddComponent<SpriteRenderer>(quarter);
    }

    // Starts from a null texture, so the manager has to create one, and adds a manager of its own
    // for each call.
    static Image Blurred(int iterations) {
        TexturePtr texture;
        AddManager(iterations).MakeBlurredScreenShot(texture);
        return texture->ReadPixels();
    }

    Camera& camera = AddCamera(1);
};

TEST_F(ScreenPictures, BlurSoftensBothAxesAndKeepsFlatColour) {
    const Image picture = Blurred(1);
    // The blurred picture has a quarter of the screen's size on each side: 400 / 4 = 100. The red
    // edges therefore lie at 50.
    ASSERT_EQ(picture.Size(), Vector2Int(100, 100));
    EXPECT_THAT(picture.At(99, 0), IsColor(Red, 0));
    EXPECT_THAT(picture.At(0, 99), IsColor(Color::Black(), 0));
    // One pixel left of the vertical edge and far from the horizontal one, so only the horizontal
    // blur acts on it. The next check does the same for the other axis from the red side, and the
    // shares mirror each other: 0.386 + 0.614 = 1.
    EXPECT_THAT(picture.At(49, 20), IsColor({0.386f, 0, 0}));
    EXPECT_THAT(picture.At(80, 49), IsColor({0.614f, 0, 0}));
}

TEST_F(ScreenPictures, EachIterationReachesFurther) {
    EXPECT_EQ(Blurred(0).At(49, 20).r, 0);
    // Eight columns from the edge at 50: too far for one iteration, within reach of three.
    EXPECT_EQ(Blurred(1).At(42, 20).r, 0);
    EXPECT_GT(Blurred(3).At(42, 20).r, 20);
}

TEST_F(ScreenPictures, IgnoredCamerasAndThoseWithTargetsAreLeftOut) {
    Camera& ignored = AddCamera(1);
    // This camera renders after the first and clears to green, so it covers the whole shot unless
    // it is left out.
    ignored.SetBackground(Green);
    Camera& elsewhere = AddCamera(1);
    elsewhere.SetBackground(Blue);
    // With a target of its own, this camera must not paint the screen blue.
    elsewhere.SetTarget(RtManager::LockRt(4, 4));

    RtManager& manager = AddManager();
    EXPECT_THAT(manager.MakeScreenShot()->ReadPixels().At(199, 199), IsColor(Green));
    const Image picture = manager.RenderCameras({&ignored})->ReadPixels();
    // Column 199 is the last one left of the centre and 200 the first of the red quarter, so the
    // pair also shows that the picture is not shifted.
    EXPECT_THAT(picture.At(199, 199), IsColor(Color::Black()));
    EXPECT_THAT(picture.At(200, 199), IsColor(Red));
}

TEST_F(ScreenPictures, TexturesAreReusedUntilTheScreenChanges) {
    RtManager& manager = AddManager();
    TexturePtr texture;
    manager.MakeBlurredScreenShot(texture);
    const TexturePtr first = texture;
    const RenderTexturePtr target = manager.GetFullScreenTarget();

    // The new background tells a refilled texture from one merely returned again, as the pointer
    // stays the same in both cases.
    camera.SetBackground(Blue);
    manager.MakeBlurredScreenShot(texture);
    EXPECT_EQ(texture, first);
    EXPECT_THAT(texture->ReadPixels().At(0, 99), IsColor(Blue));
    EXPECT_EQ(manager.GetFullScreenTarget(), target);

    // Sides of 3 and 9 divided by 4 give 0.75 and 2.25, stored as 1 and 2, so a tiny screen still
    // yields a texture with no zero side.
    Screen::SetSize({3, 9});
    manager.MakeBlurredScreenShot(texture);
    EXPECT_EQ(texture->Size(), Vector2Int(1, 2));
    EXPECT_EQ(manager.GetFullScreenTarget()->Size(), Vector2Int(3, 9));
}

TEST_F(ScreenPictures, ResizeFitsBothSidesAndKeepsThePicture) {
    const TexturePtr shot = AddManager().MakeScreenShot();
    // The shot is 400 by 400. The limits allow factors of 0.5 and 0.25; the smaller is used for
    // both sides, which gives 100 by 100 and keeps the shape.
    RtManager::ResizeImage(*shot, {200, 100});
    EXPECT_EQ(shot->Size(), Vector2Int(100, 100));
    EXPECT_THAT(shot->ReadPixels().At(90, 10), IsColor(Red));
}

using RtManagerInstance = EngineTest;

TEST_F(RtManagerInstance, IsTheLatestAndAnswersThoseWhoWaitedOnce) {
    std::vector<RtManager*> heard;
    const auto listen = [&heard](RtManager& manager) { heard.push_back(&manager); };
    // No manager exists yet, so the callback waits. The first manager answers it and the second
    // does not, because a waiting callback is used once.
    RtManager::OnCreated(listen);
    // A null callback is accepted and must not break the answers given later.
    RtManager::OnCreated(nullptr);
    EXPECT_THROW(RtManager::S()->GetFullScreenTarget(), NullError);

    RtManager& first = AddManager();
    RtManager& second = AddManager();
    // A manager exists now, so the callback runs at once with the latest one.
    RtManager::OnCreated(listen);
    EXPECT_THAT(heard, ::testing::ElementsAre(&first, &second));

    // Destroying the older manager must not clear the instance, which already points to the
    // second.
    first.Object().Destroy();
    RunFrames();
    EXPECT_EQ(RtManager::S().Get(), &second);
    StartEngine();
    EXPECT_FALSE(RtManager::S());
}

TEST_F(RtManagerInstance, BlursWithoutAWindow) {
    Screen::SetSize({1080, 2340});
    TexturePtr texture;
    AddManager().MakeBlurredScreenShot(texture);
    // A quarter of each side: 1080 / 4 = 270 and 2340 / 4 = 585.
    EXPECT_EQ(texture->Size(), Vector2Int(270, 585));
}

}  // namespace
}  // namespace Quorvel
