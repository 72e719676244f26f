/*
 * Puts UI effects on graphics under root, takes a picture with Shot() and checks the colours at
 * world points or, where pixels are too coarse, hands vertices to the effect directly. At reads
 * one point of a picture and Ink measures how far the drawing reaches. An object placed at (0, 0)
 * is centred there, and y grows upwards.
 */
#include "framework/ui/controls/ui_vector_graphics.h"
#include "framework/ui/effects/letter_spacing.h"
#include "framework/ui/effects/ui_curved_label.h"
#include "framework/ui/effects/ui_gradient.h"
#include "framework/ui/effects/ui_material_replace.h"
#include "framework/ui/effects/ui_mesh_slicer.h"
#include "platform/ui/bezier_spline.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"
#include "tests/support/canvas_fixture.h"
#include "tests/support/pixel_test.h"

namespace Quorvel {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

constexpr Color Black = Color::Black(), White = Color::White();

class EffectsTest : public WithCanvas<PixelTest> {
protected:
    SpriteImage& AddImage(Vector2 size, Vector2 position = {0, 0}, Color color = White) {
        return Add<SpriteImage>(root, size, position, Sprite(), color);
    }

    Label& AddLabel(std::string text, Vector2 position = {0, 0}, TextStyle style = {.size = 100}) {
        return Add<Label>(root, {1000, 300}, position, std::move(text), style);
    }

    Color32 At(const Image& shot, Vector2 world) const { return PixelAt(shot, OnScreen(world)); }

    /// The world bounds of what is white or red within an area of the world.
    Rect Ink(const Image& shot, Rect area = {{-538, -200}, {538, 200}}) const {
        const Vector2Int first = OnScreen(area.min);
        const Vector2Int last = OnScreen(area.max);
        // The bounds start inside out, so that the first lit pixel sets both ends; an area without
        // ink returns them that way.
        Vector2Int min = last, max = first;
        for (int y = first.y; y < last.y; ++y) {
            for (int x = first.x; x < last.x; ++x) {
                // Red of 128 or more takes in white and red but not black. Screen rows count
                // upwards and the picture's downwards, hence the flip.
                if (shot.At(x, shot.Height() - 1 - y).r < 128) continue;
                min = glm::min(min, {x, y});
                max = glm::max(max, {x, y});
            }
        }
        return {canvas.ScreenToWorld(min), canvas.ScreenToWorld(max)};
    }
};

TEST_F(EffectsTest, GradientPaintsEachColourAtTheOppositeCorner) {
    auto& gradient = AddImage({1000, 1000}).Object().AddComponent<UIGradient>();
    // A picture before the colours are set, so each setter has to bring about a redraw of a
    // graphic already drawn.
    Shot();
    gradient.SetTopLeft(Red);
    gradient.SetTopRight(Green);
    gradient.SetBottomLeft(Blue);
    gradient.SetBottomRight(White);

    const Image shot = Shot();
    EXPECT_THAT(At(shot, {497, -497}), IsColor(Red, 4));
    EXPECT_THAT(At(shot, {-497, -497}), IsColor(Green, 4));
    EXPECT_THAT(At(shot, {497, 497}), IsColor(Blue, 4));
    EXPECT_THAT(At(shot, {-497, 497}), IsColor(White, 4));
    EXPECT_THAT(At(shot, {497, 0}), IsColor({0.5f, 0, 0.5f}, 4));
}

TEST_F(EffectsTest, GradientMultipliesAndTakesItsFirstColourWhereThereIsNoExtent) {
    auto& gradient = root.AddComponent<UIGradient>();
    gradient.SetTopRight({1, 0.5f, 0, 1});
    // A lone vertex has no extent to be placed in and takes the top right colour. Channels
    // multiply: red 100 * 1 = 100, green 255 * 0.5 = 127.5, rounded to 128, blue 255 * 0 = 0, and
    // alpha stays 200.
    Vertex vertex{.color = {100, 255, 255, 200}};
    gradient.ModifyVertices({&vertex, 1});
    EXPECT_EQ(vertex.color, (Color32{100, 128, 0, 200}));
}

TEST_F(EffectsTest, SlicerKeepsOneSideOfThePictureUndistorted) {
    SpriteImage& image = AddImage({800, 800});
    image.Object().AddComponent<UIGradient>();
    const Image whole = Shot();

    for (const bool invert : {false, true}) {
        auto& slicer = image.Object().AddComponent<UIMeshSlicer>(invert);
        slicer.SetSliceLocal({100, 0}, 45);
        const Image cut = Shot();
        for (int x = -350; x < 400; x += 100) {
            for (int y = -390; y < 400; y += 100) {
                // x ends in 50 and y in 10, so x - 100 - y never comes nearer to zero than 40 and
                // no sample lies on the cut. (150, 10) gives 50 > 10 and is kept, or is black with
                // invert.
                const Vector2 point(x, y);
                const bool kept = (x - 100 > y) != invert;
                EXPECT_THAT(At(cut, point), IsColor(kept ? ToColor(At(whole, point)) : Black)) << x << ", " << y;
            }
        }
        slicer.SetSliceLocal({100, 0}, 45);
        EXPECT_FALSE(image.AreVerticesDirty());
        slicer.SetEnabled(false);
    }
}

TEST_F(EffectsTest, SlicerMakesNoVertexAtTheOriginAndLeavesFilledImagesWhole) {
    SpriteImage& image = AddImage({100, 100});
    auto& slicer = image.Object().AddComponent<UIMeshSlicer>();
    slicer.SetSliceLocal({40, 0}, 90);

    Mesh sliver;
    // The quad is 0.002 wide and straddles the upright cut at x = 40, so its crossing points come
    // from nearly equal numbers. A vertex left at the origin would be 40 off.
    sliver.AddQuad({{39.999f, 10}, {40.001f, 50}}, {}, Color32::White());
    slicer.ModifyMesh(sliver);
    ASSERT_FALSE(sliver.IsEmpty());
    for (const Vertex& vertex : sliver.vertices) EXPECT_NEAR(vertex.position.x, 40, 0.01f);

    // With a fill method set the slicer stands aside: (-40, 0) is on the side that the cut at x =
    // 40 takes away, yet it stays white.
    image.SetFillMethod(FillMethod::FromLeft);
    EXPECT_THAT(At(Shot(), {-40, 0}), IsColor(White));
}

TEST_F(EffectsTest, LetterSpacingWidensEachLineFromItsAlignmentPoint) {
    for (const float alignment : {0.0f, 0.5f, 1.0f}) {
        // The first line has four characters, the space included and the colour tag not, hence
        // three gaps of 40. The second line has one gap and stays inside the first. The outline is
        // red, which Ink counts as well.
        Label& label =
            AddLabel("H <color=#FFFFFF>H</color>H\nHH", {0, 0},
                     {.size = 100, .alignment = {alignment, 0.5f}, .outlineWidth = 0.1f, .outlineColor = Red});
        const Rect plain = Ink(Shot());
        label.Object().AddComponent<LetterSpacing>().SetSpacing(40);
        const Rect spread = Ink(Shot());

        constexpr float ThreeGaps = 120;
        // At alignment 0 all 120 go to the right, at 0.5 each side takes 60, and at 1 all go to
        // the left.
        EXPECT_NEAR(spread.min.x, plain.min.x - ThreeGaps * alignment, 3);
        EXPECT_NEAR(spread.max.x, plain.max.x + ThreeGaps * (1 - alignment), 3);
        label.Object().SetActive(false);
    }
}

TEST_F(EffectsTest, CurvedLabelRidesItsSplineAlsoAfterItsTextChanges) {
    Label& label = AddLabel("HHHHHHHHH");
    const Rect straight = Ink(Shot());
    auto& arch = label.Object().AddComponent<BezierSpline>(
        std::vector<BezierSpline::Knot>{{{-500, -100}, {150, 100}}, {{0, 100}, {200, 0}}, {{500, -100}, {150, -100}}});
    label.Object().AddComponent<UICurvedLabel>({.spline = arch});
    label.SetText("HHHHHHHHHHH");

    const Image shot = Shot();
    EXPECT_NEAR(Ink(shot, {{-30, -400}, {30, 400}}).max.y, straight.max.y + 100, 4);
    EXPECT_LT(Ink(shot, {{350, -400}, {500, 400}}).max.y, straight.max.y + 30);
    const auto& [lowerLeft, upperLeft, upperRight, lowerRight] = label.Corners().front();
    EXPECT_GT(lowerRight.y, lowerLeft.y + 10) << "the first letter leans up the slope";
}

class Flag final : public UIVectorGraphics {
    void DoRenderVertices(Mesh& mesh, Vector2 lowerRight, Vector2 upperLeft) override {
        // A quad is given by two opposite corners in either order. This one fills the left half
        // with red at the upper left, green upper right, blue lower left and white lower right;
        // the next starts from the lower right.
        AddQuad(mesh, upperLeft, {0, lowerRight.y}, {0, 1}, {1, 0}, Red, Green, Blue, White);
        AddQuad(mesh, lowerRight, {100, 0}, {0, 0}, {1, 1}, Green);
    }
};

TEST_F(EffectsTest, VectorGraphicDrawsItsQuadsInItsRectangle) {
    Add<Flag>(root, {1000, 1000}, {0, 0});
    const Image shot = Shot();
    const std::pair<Vector2, Color> cases[] = {{{-497, 497}, Red},  {{-3, 497}, Green},   {{-497, -497}, Blue},
                                               {{-3, -497}, White}, {{300, -300}, Green}, {{300, 300}, Black}};
    for (const auto& [point, color] : cases) EXPECT_THAT(At(shot, point), IsColor(color, 5)) << point.x << point.y;
}

// Hides the graphic's own tint: the shader takes only the alpha from the sampled picture, so
// letters keep their shape.
MaterialPtr Painting(Color color) {
    const auto material = std::make_shared<Material>(
        Shaders::Register({"Paint", {{"_Color", White}}, {"vec4 Shade() { return _Color * Sample(uv).a; }"}}));
    material->SetColor("_Color", color);
    return material;
}

TEST_F(EffectsTest, MaterialsAreReplacedExceptWhereExcludedAndComeBackFromOverlappingRoots) {
    SceneObject& twice = AddImage({100, 100}, {-300, 400}).Object();
    SceneObject& never = AddImage({100, 100}, {-100, 400}).Object();
    SceneObject& group = AddImage({100, 100}, {100, 400}).Object();
    Add<SpriteImage>(group, {100, 100}, {200, 0});
    AddLabel("Text");
    // root is listed with its children and twice is listed again by itself, so two entries cover
    // it.
    auto& replace = root.AddComponent<UIMaterialReplace>({.objects = {{root, true}, {twice}},
                                                          .excludeObjects = {never},
                                                          .material = Painting(Red),
                                                          .textMaterial = Painting(Green)});
    const Image normal = Shot();
    const auto squares = [this] {
        const Image shot = Shot();
        return std::vector{At(shot, {-300, 400}), At(shot, {-100, 400}), At(shot, {100, 400}), At(shot, {300, 400})};
    };

    replace.SetReplaced(true);
    EXPECT_THAT(squares(), ElementsAre(IsColor(Red), IsColor(White), IsColor(Red), IsColor(Red)));
    const Image replaced = Shot();
    EXPECT_GT(std::ranges::count(replaced.Pixels(), ToColor32(Green)), 100);

    replace.SetObjectExcluded(group, true);
    EXPECT_THAT(squares(), ElementsAre(IsColor(Red), IsColor(White), IsColor(White), IsColor(White)));

    replace.DestroyComponent();
    // An object covered by two entries has to get back the material it had before either;
    // remembering the red one would leave it red.
    EXPECT_TRUE(Shot() == normal);
}

}  // namespace
}  // namespace Quorvel
