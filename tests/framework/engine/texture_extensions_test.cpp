/*
 * Compares pixels after textures are copied, scaled and exported, and after a camera is rendered
 * from a temporary place. Colours are placed so that a flipped or misplaced picture would fail.
 */
#include "framework/engine/graphics/texture_extensions.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "tests/support/pixel_test.h"

namespace Quorvel {
namespace {

using namespace Platform::Testing;
using namespace TextureExtensions;

using TextureExtensionsTest = PixelTest;

TEST_F(TextureExtensionsTest, CopiesStayUpright) {
    Image picture({2, 2}, ToColor32(Blue));
    // One red corner makes the picture asymmetric, so a flip in either direction is noticed. In
    // the scaled copy row 0 must stay red and row 15 blue.
    picture.At(0, 0) = ToColor32(Red);
    const Texture texture(picture);

    EXPECT_TRUE(ExportToTexture(*ExportToTempRT(texture))->ReadPixels() == picture);
    const Image scaled = GetScaled(texture, 8, 16)->ReadPixels();
    ASSERT_EQ(scaled.Size(), Vector2Int(8, 16));
    EXPECT_THAT(scaled.At(0, 0), IsColor(Red));
    EXPECT_THAT(scaled.At(0, 15), IsColor(Blue));
}

TEST_F(TextureExtensionsTest, CameraIsExportedFromAnotherPlaceAndAlwaysPutBack) {
    SceneObject& far = SceneObject::Create("Far");
    far.SetLocalPosition(100, 0);
    far.AddComponent<SpriteRenderer>(SolidSprite(Green, {100, 100}));
    Camera& camera = AddCamera(5);
    const Vector3 home = camera.Object().Position();

    // Without a render target the export throws, and the camera must still return to its place.
    EXPECT_THROW(ExportScreenToPNG(camera, {100, 0, -10}), NullError);
    EXPECT_EQ(camera.Object().Position(), home);

    camera.SetTarget(std::make_shared<RenderTexture>(Vector2Int(64, 64)));
    const Image picture = Image::DecodePng(ExportScreenToPNG(camera, {100, 0, -10}));
    // Green lies around x = 100, so it shows up in the middle only if the camera was really moved.
    EXPECT_THAT(picture.At(32, 32), IsColor(Green));
    EXPECT_EQ(picture.At(0, 0).a, 255);
    EXPECT_EQ(camera.Object().Position(), home);
}

}  // namespace
}  // namespace Quorvel
