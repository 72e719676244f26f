/*
 * Builds small scenes and compares single pixels, draw-call counts and logged errors with the
 * expected ones. The Drawing tests add sprites or Sketch renderers, take a picture, and look up
 * world points in it through Seen. They share the fixture's camera, which shows x and y from -10
 * to 10 unless a test changes it. The WithoutWindow tests make similar calls with no window
 * attached.
 */
#include "platform/render/debug_lines.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "tests/platform/render/world_test.h"
#include "tests/support/temp_folder.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Drawing = WorldTest;

// Lets a test draw through a lambda. The function is kept for later draws, so whatever it captures
// by reference must live until the renderer is disabled or destroyed.
class Sketch final : public Renderer {
public:
    explicit Sketch(std::function<void(Painter&)> draw) : _draw(std::move(draw)) {}
    void Draw(Painter& painter) override { _draw(painter); }

private:
    std::function<void(Painter&)> _draw;
};

Renderer& AddSketch(std::function<void(Painter&)> draw) {
    return SceneObject::Create("Sketch").AddComponent<Sketch>(std::move(draw));
}

// The quad has no texture, so its empty texture rectangle does not matter. The identity matrix
// leaves `area` in the units of the painter's current view.
void Fill(Painter& painter, Rect area, Color color) {
    painter.Draw(MakeQuad(area, {}, ToColor32(color)), Matrix(1));
}

/// Red at the top left, green at the top right, and blue below.
Image Flag() {
    Image image({16, 16}, ToColor32(Blue));
    image.Paste(Image({8, 8}, ToColor32(Red)), {0, 0});
    image.Paste(Image({8, 8}, ToColor32(Green)), {8, 0});
    return image;
}

// Stretches the picture to four world units whatever its pixel size. The pivot is the lower left
// corner, so at {1, 2} it covers x 1 to 5 and y 2 to 6; a Square is centred instead.
Sprite SpriteOf(TexturePtr texture) {
    return {.page = std::move(texture), .size = Vector2(4 * CanvasUnitsPerWorldUnit)};
}

TEST_F(Drawing, SpriteStandsUprightOnItsPivotAndMirrors) {
    SpriteRenderer& flag = AddSprite(SpriteOf(std::make_shared<Texture>(Flag())), {1, 2});
    const Image shot = Shot();
    EXPECT_THAT(Seen(shot, 2, 5), IsColor(Red));
    EXPECT_THAT(Seen(shot, 4, 5), IsColor(Green));
    EXPECT_THAT(Seen(shot, 2, 3), IsColor(Blue));
    EXPECT_THAT(Seen(shot, 0.8f, 3), IsColor(Color::Black()));
    EXPECT_NEAR(flag.Bounds().max.y, 6, 1e-4);

    // Mirroring turns about the pivot at x = 1, so the flag now covers x -3 to 1, with green from
    // -3 to -1.
    flag.Object().SetLocalScale({-1, 1, 0});
    EXPECT_THAT(Seen(-2, 5), IsColor(Green));
    flag.Object().SetLocalScale(0);
    EXPECT_THAT(Seen(1, 2), IsColor(Color::Black()));
}

TEST_F(Drawing, TintAndTextureAlphaBothBlend) {
    camera.SetBackground(Blue);
    // The alphas multiply to 0.5 * 0.5 = 0.25, so red adds 0.25 and the background keeps 0.75 of
    // its blue.
    AddSprite(Square(Color::White().WithAlpha(0.5f))).SetColor(Red.WithAlpha(0.5f));
    EXPECT_THAT(Seen(0, 0), IsColor({0.25f, 0, 0.75f}));
}

TEST_F(Drawing, SortsByOrderThenDepthThenAge) {
    SpriteRenderer& red = AddSprite(Square(Red));
    SpriteRenderer& green = AddSprite(Square(Green));
    EXPECT_THAT(Seen(0, 0), IsColor(Green));
    green.Object().SetLocalPosition({0, 0, 1});
    EXPECT_THAT(Seen(0, 0), IsColor(Red));
    green.SetSortingOrder(1);
    EXPECT_THAT(Seen(0, 0), IsColor(Green));

    green.SetEnabled(false);
    EXPECT_THAT(Seen(0, 0), IsColor(Red));
    red.Object().Destroy();
    EXPECT_THAT(Seen(0, 0), IsColor(Color::Black()));
}

TEST_F(Drawing, AlternatingPagesShareCallsUnlessThatWouldReorderThem) {
    const std::array pages{Square(Red), Square(Green)};
    // The centres are -7.5, -2.5, 2.5 and 7.5. Squares four units wide do not touch there, so the
    // reds can share one call and the greens another. The blue one below is out of view and must
    // cost nothing.
    for (int i = 0; i < 4; ++i) AddSprite(pages[i % 2], {-7.5f + 5.0f * static_cast<float>(i), 0});
    AddSprite(Square(Blue), {50, 0});
    Shot();
    EXPECT_EQ(Graphics::DrawCalls(), 2);

    // Covers the green square at 7.5. Joining the earlier red call would put it underneath, so a
    // third call is needed.
    AddSprite(pages[0], {7.5f, 0});
    EXPECT_THAT(Seen(7.5f, 0), IsColor(Red));
    EXPECT_EQ(Graphics::DrawCalls(), 3);
}

TEST_F(Drawing, ShrunkSpriteIsSmoothAndTakesNothingFromItsNeighbour) {
    constexpr int Side = 61;
    // Clear, yet green: sampling past the stripes would leave a trace of green, and sampling the
    // neighbour a trace of blue.
    Image page({256, 64}, {0, 255, 0, 0});
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) page.At(x, y) = ToColor32(x % 2 == 0 ? Red : Color::Black());
    }
    page.Paste(Image({Side, Side}, ToColor32(Blue)), {Side + Texture::AtlasPadding, 0});
    // Seven pixels for 61 texels, nearly nine texels each. The smaller mipmaps average the red and
    // black columns to about 0.5, where sampling single columns would give uneven stripes.
    Sprite stripes = SolidSprite({}, Vector2(0.7f * CanvasUnitsPerWorldUnit));
    stripes.page = std::make_shared<Texture>(page, TextureOptions{.mipmaps = true});
    stripes.uv = stripes.page->UvOf({0, 0}, {Side, Side});
    AddSprite(stripes, {0.01f, 0});

    const Image shot = Shot();
    for (const float x : {-0.1f, 0.0f, 0.1f}) EXPECT_THAT(Seen(shot, x, 0), IsColor({0.5f, 0, 0}));
    EXPECT_TRUE(std::ranges::all_of(shot.Pixels(), [](Color32 pixel) { return pixel.g == 0 && pixel.b == 0; }));
}

TEST_F(Drawing, CamerasDrawTheirLayersInOrderOfDepth) {
    constexpr int Upper = 5;
    Camera& second = AddCamera(10);
    second.SetCullingMask(LayerBit(Upper));
    camera.SetCullingMask(~LayerBit(Upper));
    // Sorting order counts only within one camera's picture: the second camera draws later and
    // covers even order 9.
    AddSprite(Square(Red), {0, 0}, 9);
    AddSprite(Square(Green)).Object().SetLayer(Upper);
    EXPECT_THAT(Seen(0, 0), IsColor(Green));

    second.SetDepth(-1);
    EXPECT_THAT(Camera::All(), ElementsAre(&second, &camera));
    EXPECT_THAT(Seen(0, 0), IsColor(Red));

    camera.SetTarget(std::make_shared<RenderTexture>(Vector2Int(20, 20)));
    EXPECT_THAT(Shot().At(100, 100), IsColor(Green));
    EXPECT_THAT(camera.Target()->ReadPixels().At(10, 10), IsColor(Red));
}

TEST_F(Drawing, CameraConvertsPointsBothWays) {
    Screen::SetSize({100, 200});
    // The view is 10 by 20 units around {3, 4}. {4, 6} lies one unit right and two up, giving {50
    // + 10, 100 + 20}, and the third value is the distance from z = -10.
    camera.Object().SetPosition({3, 4, -10});
    EXPECT_EQ(camera.WorldToScreenPoint({4, 6, 0}), Vector3(60, 120, 10));
    EXPECT_EQ(camera.WorldToViewportPoint({8, -6, 0}), Vector3(1, 0, 10));

    // After the quarter turn the camera's right is the world's up, so ten pixels right of the
    // middle is one unit above {3, 4}.
    camera.Object().SetRotation(90);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint({60, 100, 10}), Vector3(3, 5, 0)), 1e-4);
}

TEST_F(Drawing, OverlayLiesOverTheCamerasAndIsNotCapturedByThem) {
    AddSprite(Square(Red), {0, 0}, 100);
    AddSketch([](Painter& painter) {
        painter.SetView({{-1, -1}, {1, 1}});
        Fill(painter, {{0, 0}, {1, 1}}, Green);
    }).SetPass(DrawPass::Overlay);
    EXPECT_THAT(Seen(1, 1), IsColor(Green));
    EXPECT_THAT(Seen(-1, 1), IsColor(Red));

    RenderTexture capture({50, 50});
    camera.RenderInto(capture);
    // Twenty units in 50 pixels make 2.5 pixels a unit. Rows count from the top, so {27, 22} is
    // world {1, 1}, where the screen showed green.
    EXPECT_THAT(capture.ReadPixels().At(27, 22), IsColor(Red));
}

// The draw-call count tells whether the camera's red square was skipped: one call for the overlay
// alone, two for both. The last three cases each fall short of full cover in one way, so the red
// must still be drawn.
TEST_F(Drawing, OverlayThatHidesTheWholeScreenSparesTheCamerasAndNothingElseDoes) {
    Image withClearPixel({2, 2}, ToColor32(Green));
    withClearPixel.Paste(Image({1, 1}, Color32::Clear()), {0, 0});
    struct Case {
        const char* name;
        Rect area;
        Color tint;
        std::optional<Image> texture;
        /// Where the camera's red shows through, when it does.
        std::optional<Vector2> seenBehind;
    };
    const std::array cases{
        Case{"opaque over all", {{0, 0}, {200, 200}}, Green, std::nullopt, std::nullopt},
        Case{"opaque picture over all",
             {{-5, -5}, {205, 205}},
             Color::White(),
             Image({2, 2}, ToColor32(Green)),
             std::nullopt},
        Case{"a pixel short of the edge", {{1, 0}, {200, 200}}, Green, std::nullopt, Vector2(0.5f, 100)},
        Case{"nearly opaque", {{0, 0}, {200, 200}}, Green.WithAlpha(0.99f), std::nullopt, Vector2(100, 100)},
        Case{"a clear pixel in the picture", {{0, 0}, {200, 200}}, Color::White(), withClearPixel, Vector2(1, 199)},
    };
    SpriteRenderer& behind = AddSprite(Square(Red));
    behind.Object().SetLocalScale(Vector3(10));
    for (const Case& cover : cases) {
        SCOPED_TRACE(cover.name);
        const auto texture = cover.texture ? std::make_shared<Texture>(*cover.texture) : nullptr;
        Renderer& overlay = AddSketch([&](Painter& painter) {
            // No view is set, so the area is in screen pixels with y upwards. That is why the
            // picture's clear top left pixel shows at {1, 199}.
            painter.Draw(MakeQuad(cover.area, WholeTexture, Color32::White()), Matrix(1),
                         {.texture = texture.get(), .tint = cover.tint});
        });
        overlay.SetPass(DrawPass::Overlay);

        const Image shot = Shot();
        EXPECT_EQ(Graphics::DrawCalls(), cover.seenBehind ? 2 : 1);
        if (cover.seenBehind) {
            EXPECT_GT(PixelAt(shot, *cover.seenBehind).r, 0);
        } else {
            EXPECT_THAT(PixelAt(shot, {0.5f, 0.5f}), IsColor(Green));
        }
        // The lambda refers to `cover` and `texture`, and `texture` ends with this round of the
        // loop, so the overlay must not be drawn again.
        overlay.SetEnabled(false);
    }
}

TEST_F(Drawing, TextureIsOpaqueOnlyWhileEveryPixelIs) {
    Texture texture(Image({4, 4}, ToColor32(Green)));
    EXPECT_TRUE(texture.IsOpaque());
    texture.Paste(Image({1, 1}, Color32::Clear()), {3, 3});
    EXPECT_FALSE(texture.IsOpaque());
    // Opaque patches over part of it leave the clear pixel where it is.
    texture.Paste(Image({2, 2}, ToColor32(Red)), {0, 0});
    EXPECT_FALSE(texture.IsOpaque());
    // This patch covers the whole texture, so the clear pixel is gone at last.
    texture.Paste(Image({4, 4}, ToColor32(Red)), {0, 0});
    EXPECT_TRUE(texture.IsOpaque());
    texture.SetPixels(Image({2, 2}, Color32::Clear()));
    EXPECT_FALSE(texture.IsOpaque());
}

TEST_F(Drawing, KeptStillLayersShowWhatRedrawingWouldAlsoWhenTheirPixelsChange) {
    Screen::SetSize(Screen::DefaultSize);
    AddSprite(Square(Blue), {0, 0}, -3).Object().SetLocalScale(Vector3(100));
    const auto far = std::make_shared<Texture>(Flag());
    AddSprite(SpriteOf(far), {-5, 5}, -2);
    SpriteRenderer& mover = AddSprite(Square(Green), {0, 0}, -1);
    // Draws a frame to the window and compares it with a screenshot of the same scene. The
    // comparison includes alpha, so the screenshot is made opaque first.
    const auto windowMatchesShot = [this] {
        GetEngine().Draw();
        const Image window = Graphics::ReadWindow();
        Image shot = Graphics::Screenshot();
        shot.MakeOpaque();
        return window == shot;
    };
    // From the second frame on, the sky and the flag come from the kept picture; the mover never does.
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        mover.Object().SetLocalPosition(static_cast<float>(frame), 0);
        // By now the flag is in the kept picture. Changing its pixels touches no renderer, yet
        // must make that picture stale.
        if (frame == 4) far->Paste(Image({8, 8}, Color32::White()), {0, 0});
        EXPECT_TRUE(windowMatchesShot());
    }
}

TEST_F(Drawing, ClipAndOpacityEndWithTheirRenderer) {
    AddSketch([](Painter& painter) {
        // The corners are swapped, which makes the clip empty: blue must show nowhere, though its
        // quad covers both points checked for black.
        painter.SetClip(Rect{{5, 5}, {-5, -5}});
        Fill(painter, {{-9, -9}, {9, 9}}, Blue);
        painter.SetClip(Rect{{0, 0}, {2, 3}});
        painter.SetOpacity(0.5f);
        Fill(painter, {{-9, -9}, {9, 9}}, Red);
    });
    // Drawn after the sketch and outside its last clip, so its full green shows that neither clip
    // nor opacity carried over.
    AddSprite(Square(Green), {-5, -5});
    const Image shot = Shot();
    EXPECT_THAT(Seen(shot, 1.95f, 2.95f), IsColor({0.5f, 0, 0}));
    EXPECT_THAT(Seen(shot, 2.05f, 1), IsColor(Color::Black()));
    EXPECT_THAT(Seen(shot, 1, -0.05f), IsColor(Color::Black()));
    EXPECT_THAT(Seen(shot, -5, -5), IsColor(Green));
}

TEST_F(Drawing, WindowShowsBarsBesideTheGamesArea) {
    Screen::FitInto(Screen::DefaultSize);
    camera.SetBackground(Blue);
    AddSketch([](Painter& painter) {
        painter.SetClip(Rect{{-99, 0}, {99, 99}});
        Fill(painter, {{-99, -99}, {99, 99}}, Red);
    });
    GetEngine().Draw();
    const Image window = Graphics::ReadWindow();
    // The game's area is rows 210 to 749, with world y = 0 at row 480, where the clip ends. The
    // clip reaches far above the view and must be cut to the area, or red would run into the upper
    // bar.
    EXPECT_THAT(window.At(270, 209), IsColor(Color::Black()));
    EXPECT_THAT(window.At(270, 210), IsColor(Red));
    EXPECT_THAT(window.At(270, 480), IsColor(Blue));
    EXPECT_THAT(window.At(270, 750), IsColor(Color::Black()));
}

TEST_F(Drawing, BlitRunsTheChosenPassWithPropertiesAndKeywords) {
    Material material(Shaders::Register({.name = "Test",
                                         .properties = {{"_Gain", 1.0f}, {"_Color", Red}},
                                         .passes = {"vec4 Shade() { return _Color; }", R"(
        vec4 Shade() {
        #ifdef SHIFT
            return Sample(uv + vec2(8.0 * texelSize.x, 0.0));
        #else
            return vec4(Sample(uv).rgb * _Gain, 1.0);
        #endif
        })"}}));
    const Texture flag(Flag());
    RenderTexture target({8, 8});
    // Pixel {1, 1} of 8 has its centre at 1.5 / 8 = 0.1875 of the width and height, inside the
    // flag's red quarter.
    const auto topLeftAfter = [&](int pass) {
        Graphics::Blit(flag, target, &material, pass);
        return target.ReadPixels().At(1, 1);
    };

    // Shaders return colour already multiplied by alpha, so half blue at alpha 0.5 reads back as
    // full blue at alpha 0.5.
    material.SetColor("_Color", {0, 0, 0.5f, 0.5f});
    EXPECT_THAT(topLeftAfter(0), IsColor(Blue.WithAlpha(0.5f)));
    material.SetFloat("_Gain", 0.5f);
    EXPECT_THAT(topLeftAfter(1), IsColor({0.5f, 0, 0}));
    // Eight of the flag's 16 texels shift the sample by half its width, from red to green. This
    // branch does not use _Gain, so the green is full.
    material.EnableKeyword("SHIFT");
    EXPECT_THAT(topLeftAfter(1), IsColor(Green));
    EXPECT_THROW(topLeftAfter(2), IndexError);
}

TEST_F(Drawing, ImageEffectChangesOnlyItsCamerasPicture) {
    struct SwapChannels final : Component, IImageEffect {
        Material material{Shaders::Register({.name = "Swap", .passes = {"vec4 Shade() { return Sample(uv).grba; }"}})};
        const Material* PrepareEffect() override { return &material; }
    };
    auto& effect = camera.Object().AddComponent<SwapChannels>();
    AddSprite(Square(Red), {0, 5});
    AddSketch([](Painter& painter) { Fill(painter, {{0, 0}, {20, 20}}, Red); }).SetPass(DrawPass::Overlay);
    EXPECT_THAT(Seen(0, 5), IsColor(Green));
    // World {-9, -9} is screen point {10, 10}, inside the overlay's square. It stays red because
    // the effect does not reach the overlay.
    EXPECT_THAT(Seen(-9, -9), IsColor(Red));

    effect.SetEnabled(false);
    EXPECT_THAT(Seen(0, 5), IsColor(Red));
}

TEST_F(Drawing, OwnMaterialMovesOnlyItsOwnSpritesPicture) {
    const Sprite flag = SpriteOf(std::make_shared<Texture>(Flag()));
    const auto shared = std::make_shared<Material>();
    AddSprite(flag, {-5, 0}).SetSharedMaterial(shared);
    SpriteRenderer& own = AddSprite(flag);
    own.SetSharedMaterial(shared);
    // Changes must go to a copy that belongs to this sprite. At {1, 1} uv is 0.25, which becomes
    // 0.25 * 0.5 + 0.5 = 0.625, in the green quarter; the sprite with the shared material still
    // samples 0.25, which is blue.
    own.OwnMaterial().SetTextureScale(Material::MainTexture, {0.5f, 0.5f});
    own.OwnMaterial().SetTextureOffset(Material::MainTexture, {0.5f, 0.5f});
    EXPECT_THAT(Seen(1, 1), IsColor(Green));
    EXPECT_THAT(Seen(-4, 1), IsColor(Blue));
}

TEST_F(Drawing, BadShaderOrPageIsLoggedOnceAndSpoilsNothingElse) {
    const TempFolder folder;
    AddSprite(Square(Green));
    // Lies over the green square, so it must draw nothing for the green to show.
    AddSprite(Square(Red)).OwnMaterial().SetShader(Shaders::Register({.name = "Broken", .passes = {"nonsense"}}));
    AddSprite(SpriteOf(std::make_shared<Texture>(folder / "missing.png", Vector2Int(4, 4))));
    // Two pictures are taken, here and in Seen, yet each failure may be logged only once.
    Shot();
    EXPECT_THAT(Seen(1, 1), IsColor(Green));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken"), HasSubstr("missing.png")));
}

TEST_F(Drawing, TextureShowsLaterPatchesAndOutlivesTheEngine) {
    const auto texture = std::make_shared<Texture>(Flag());
    AddSprite(SpriteOf(texture));
    Shot();
    texture->Paste(Image({8, 8}, Color32::White()), {0, 0});
    EXPECT_THAT(Seen(1, 3), IsColor(Color::White()));

    // The texture was first drawn under the previous engine. Its pixels, patch included, must
    // reach the new one, and Blit shows this without a camera or a scene.
    StartEngine();
    AttachWindow();
    RenderTexture copy(texture->Size());
    Graphics::Blit(*texture, copy);
    EXPECT_EQ(copy.ReadPixels(), texture->ReadPixels());
}

TEST_F(Drawing, DebugLineShowsForOneFrame) {
    Engine::Instance<DebugLines>().Add({-5, -5, 0}, {5, 5, 0}, Green);
    // The second Seen takes a new picture, and by then the line must be gone.
    EXPECT_THAT(Seen(Graphics::Screenshot(), 2.05f, 2.05f), IsColor(Green));
    EXPECT_THAT(Seen(2.05f, 2.05f), IsColor(Color::Black()));
}

using WithoutWindow = EngineTest;

// The missing file, the camera and the blit must all be passed over without an exception, leaving
// the target as blank as a new image.
TEST_F(WithoutWindow, NothingIsLoadedOrDrawn) {
    const auto page = std::make_shared<Texture>("missing.png", Vector2Int(4, 4));
    SceneObject::Create("Sprite").AddComponent<SpriteRenderer>(SpriteOf(page));
    const RenderTexturePtr target = RenderTexture::Temporary({2, 2});

    page->Preload();
    SceneObject::Create("Camera").AddComponent<Camera>().RenderInto(*target);
    Graphics::Blit(*page, *target);
    GetEngine().Draw();
    EXPECT_EQ(target->ReadPixels(), Image({2, 2}));
}

TEST_F(WithoutWindow, TemporaryIsReusedOnlyOnceItIsGivenBack) {
    RenderTexturePtr first = RenderTexture::Temporary({2, 2});
    EXPECT_NE(RenderTexture::Temporary({2, 2}), first);
    // The exchange moves the pointer into a temporary, so the texture is given back when this
    // statement ends. Only the address is kept, for comparison.
    const RenderTexture* address = std::exchange(first, nullptr).get();
    EXPECT_EQ(RenderTexture::Temporary({2, 2}).get(), address);
}

}  // namespace
}  // namespace Platform::Testing
