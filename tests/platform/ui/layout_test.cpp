/*
 * Checks where elements end up and when they are rebuilt: anchors against a changing screen,
 * layout groups, fitted and shared text sizes, meshes, localised labels, tweens of anchored
 * positions and a spline. Tests change a size, a parent, a text or a state, then either run frames
 * or ask for the result at once, which shows whether a change waits for the next layout. World
 * positions have their origin at the middle of a canvas of 1080 by 1920.
 */
#include "platform/assets/asset_folder.h"
#include "platform/assets/localization.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/runtime/files.h"
#include "platform/ui/bezier_spline.h"
#include "platform/ui/canvas/canvas_scaler.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/localized_text.h"
#include "platform/ui/graphics/mesh_effect.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/layout/shared_text_size.h"
#include "platform/ui/layout/text_fitter.h"
#include "platform/ui/ui_tweens.h"
#include "tests/support/canvas_fixture.h"
#include "tests/support/temp_folder.h"

namespace Platform::Testing {
namespace {

using LayoutTest = WithCanvas<EngineTest>;

TEST_F(LayoutTest, AnchoredElementsAndTheCameraFollowTheScreen) {
    RectTransform& panel = RectTransform::CreateStretched(root, "Panel", {.left = 40, .top = 100});
    RectTransform& corner = RectTransform::Create(panel.Object(), "Corner", {50, 50}, {100, -100}, Anchors::TopLeft);
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    canvas.SetCamera(camera);
    // The panel's top left is at -500, 860 because of its margins, and the offset of 100, -100 is
    // added to that.
    EXPECT_THAT(corner.Object().Position(), IsAt(-400, 760));

    // The width is the same and the canvas grows to 2400 high. The top margin leaves 2300 for the
    // panel.
    Screen::SetSize({540, 1200});
    EXPECT_THAT(panel.Size(), IsAt(1040, 2300));
    EXPECT_THAT(corner.Object().Position(), IsAt(-400, 1000));
    // Half a pixel to the unit: (-400 + 540) / 2 and (1000 + 1200) / 2.
    EXPECT_THAT(camera.WorldToScreenPoint(corner.Object().Position()), IsAt(70, 1100));

    Screen::SetSize({720, 960});
    // Matching the height keeps 1920 and derives the width from the shape of the screen: 1920 *
    // 720 / 960.
    root.AddComponent<CanvasScaler>().SetMatchWidthOrHeight(1);
    EXPECT_THAT(canvas.GetRectTransform().Size(), IsAt(1440, 1920));
    EXPECT_THAT(corner.AnchoredPosition(), IsAt(100, -100));
}

TEST_F(LayoutTest, MovingTheObjectMovesTheAnchoredPosition) {
    RectTransform& rect = RectTransform::Create(root, "Badge", {50, 50}, {0, 0}, Anchors::Top);
    rect.Object().SetPosition({30, 900, -10});
    // The anchor is at the top edge, 960, so 900 is 60 below it.
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(30, -60));
    rect.SetAnchoredPosition({0, 0});
    // Setting the anchored position leaves the depth as it was.
    EXPECT_EQ(rect.Object().Position(), Vector3(0, 960, -10));
}

TEST_F(LayoutTest, ANewParentKeepsTheAnchoredPositionOrTheWorldPlace) {
    SceneObject& loose = SceneObject::Create("Loose");
    RectTransform& rect = RectTransform::Create(loose, "Badge", {50, 50}, {10, -10}, Anchors::TopLeft);
    // Keeps the offset of 10, -10 and measures it from the top left corner of the new parent, at
    // -540, 960.
    rect.Object().SetParent(&root, Keep::LocalPlacement);
    EXPECT_THAT(rect.Object().Position(), IsAt(-530, 950));

    // Without that argument the place in the world is kept, and the offset is worked out anew from
    // the panel's corner at -100, 100.
    rect.Object().SetParent(&RectTransform::Create(root, "Panel", {200, 200}).Object());
    EXPECT_THAT(rect.Object().Position(), IsAt(-530, 950));
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(-430, 850));
}

TEST_F(LayoutTest, NestedGroupsSkipInactiveChildrenAndRebuildOnDemand) {
    auto& column = Add<LayoutGroup>(root, {400, 0}, {}, LayoutOptions{.padding = Padding::All(5), .fitHeight = true});
    auto& grid = Add<LayoutGroup>(column.Object(), {400, 0}, {},
                                  LayoutOptions{.columns = 2, .spacing = {20, 10}, .fitHeight = true});
    std::vector<SceneObject*> cards;
    for (int card = 0; card < 3; ++card) cards.push_back(&Add<Graphic>(grid.Object(), {100, 50}, {}).Object());

    column.Object().SetActive(false);
    // Works at once and on an inactive tree. The grid must get its height before the column can
    // fit round it.
    column.GetRectTransform().RebuildLayout();
    // Two rows of 50 with a gap of 10 make the grid 110 high, and the padding adds 5 above and
    // below.
    EXPECT_THAT(column.GetRectTransform().Size(), IsAt(400, 120));
    EXPECT_THAT(cards[0]->Position(), IsAt(-60, 30));
    // A last row that is not full is centred by itself.
    EXPECT_THAT(cards[2]->Position(), IsAt(0, -30));

    column.Object().SetActive(true);
    // Leaves two cards in a single row, the third card first and the second now on its right.
    cards[0]->SetActive(false);
    cards[1]->SetAsLastSibling();
    RunFrames();
    EXPECT_THAT(column.GetRectTransform().Size(), IsAt(400, 60));
    EXPECT_THAT(cards[1]->Position(), IsAt(60, 0));
}

TEST_F(LayoutTest, AFittedLabelPushesItsNeighbourAndShrinksAtItsLimit) {
    auto& row = Add<LayoutGroup>(root, {600, 100}, {}, LayoutOptions{.columns = LayoutOptions::Row});
    auto& icon = Add<Graphic>(row.Object(), {80, 80}, {});
    auto& price = Add<Label>(row.Object(), {0, 60}, {}, "250");
    // The width follows the text up to 150; beyond that the text has to shrink.
    price.Object().AddComponent<TextFitter>(Horizontal, 150.0f);
    RunFrames();
    EXPECT_EQ(price.Layout().size, 44);
    // The pair is centred as a whole, so each unit of text width moves the icon half a unit to the
    // left.
    EXPECT_THAT(icon.Object().Position(), IsAt(-price.Layout().extent.x / 2, 0));

    price.SetText("25000000");
    RunFrames();
    EXPECT_LT(price.Layout().size, 44);
    // At the limit the price takes up 150, and half of that is 75.
    EXPECT_THAT(icon.Object().Position(), IsAt(-75, 0));
}

TEST_F(LayoutTest, ARowOfLabelsShrinksTogetherToTheSizeOfTheLongestThatShows) {
    auto& terms = Add<Label>(root, {300, 60}, {-200, 0}, "Terms");
    auto& privacy = Add<Label>(root, {300, 60}, {200, 0}, "Confidentiality");
    auto& hidden = Add<Label>(root, {300, 60}, {0, -100}, "A caption far too long for its box");
    root.AddComponent<SharedTextSize>(std::vector<Label*>{&terms, &privacy, &hidden});
    // An inactive label has no say in the shared size, though its text is the longest by far.
    hidden.Object().SetActive(false);
    RunFrames();
    // Set by the longer of the two that show.
    const float shrunk = privacy.Layout().size;
    EXPECT_LT(shrunk, 44);
    EXPECT_EQ(terms.Layout().size, shrunk) << "The short one stands as small as its neighbour.";

    hidden.Object().SetActive(true);
    RunFrames();
    EXPECT_LT(terms.Layout().size, shrunk);
    EXPECT_EQ(privacy.Layout().size, terms.Layout().size);

    // Shorter texts, as in another language, grow back, but not beyond the size that each was given.
    hidden.Object().SetActive(false);
    privacy.SetText("Privacy");
    RunFrames();
    EXPECT_EQ(terms.Layout().size, 44);
    EXPECT_EQ(privacy.Layout().size, 44);
}

TEST_F(LayoutTest, AMeshIsBuiltOnlyAfterAChangeAndPassesThroughEnabledEffects) {
    struct Shift final : MeshEffect {
        // Counts how often the mesh is really built, as an effect runs once for each build.
        int runs = 0;

        void ModifyMesh(Mesh& mesh) override {
            ++runs;
            for (Vertex& vertex : mesh.vertices) vertex.position.x += 7;
        }
    };
    auto& graphic = Add<Graphic>(root, {100, 100}, {});
    // Builds the mesh before the effect exists, so adding the effect must make it stale.
    graphic.GetMesh();
    auto& shift = graphic.Object().AddComponent<Shift>();
    // The left edge is at -50, and the effect moves it by 7.
    EXPECT_THAT(graphic.GetMesh().vertices[0].position, IsAt(-43, -50));

    // Neither moving the object nor setting the colour it already has calls for a new mesh.
    graphic.Object().SetLocalPosition(5, 5);
    graphic.SetColor(graphic.GetColor());
    graphic.GetMesh();
    EXPECT_EQ(shift.runs, 1);

    shift.SetEnabled(false);
    // Turning the effect off rebuilds the mesh from the plain shape, not from the shifted one.
    EXPECT_THAT(graphic.GetMesh().vertices[0].position, IsAt(-50, -50));
    graphic.GetRectTransform().SetSize({20, 20});
    EXPECT_THAT(graphic.GetMesh().vertices[0].position, IsAt(-10, -10));
}

TEST_F(LayoutTest, ATextChangedHandlerMovesAGlyphWithItsOutline) {
    auto& label = Add<Label>(root, {300, 100}, {}, "a b", TextStyle{.outlineWidth = 0.1f});
    const Mesh before = label.GetMesh();
    const Connection lift = Label::TextChanged().Subscribe([](Label& changed) {
        // Entry 1 is the "b", because the blank has no glyph.
        for (Vector2& corner : changed.Corners()[1]) corner.y += 30;
    });
    label.ForceMeshUpdate();
    // Done twice on purpose: each build starts from fresh corners, so the lift stays 30 and does
    // not add up.
    label.ForceMeshUpdate();

    // Two glyphs, each with a quad for the outline and one for the fill, of four corners each.
    ASSERT_EQ(before.vertices.size(), 16U);
    for (size_t quad = 0; quad < 4; ++quad) {
        const Vector2 moved = label.GetMesh().vertices[quad * 4].position - before.vertices[quad * 4].position;
        // Every second quad belongs to the "b", so its outline and its fill rise together while
        // the "a" stays.
        EXPECT_THAT(moved, IsAt(0, quad % 2 * 30));
    }
}

TEST_F(LayoutTest, ALocalisedLabelFollowsTheLanguageOnlyWhileEnabled) {
    const TempFolder assets;
    Files::Write(assets / "terms/menu.json", R"({"Play": {"English": "Play", "Russian": "Играть"}})");
    // The folder has to be set before the label asks for its first translation.
    AssetFolder::SetRoot(assets.Path());
    auto& label = Add<Label>(root, {300, 100}, {});
    auto& localized = label.Object().AddComponent<LocalizedText>("Play");
    Localization::SetCurrentLanguage("Russian");
    EXPECT_EQ(label.Text(), "Играть");

    localized.SetEnabled(false);
    Localization::SetCurrentLanguage("English");
    // A disabled text misses the change and keeps what it showed.
    EXPECT_EQ(label.Text(), "Играть");
    // Enabling it catches up with the current language at once.
    localized.SetEnabled(true);
    EXPECT_EQ(label.Text(), "Play");
}

TEST_F(LayoutTest, AnchoredTweensShareTheAxesAndDieWithThoseOfTheObject) {
    RectTransform& rect = RectTransform::Create(root, "Tablet", {50, 50}, {0, 0}, Anchors::Bottom);
    Tweens::AnchoredMoveX(rect, 100, 0.5f);
    // Linear from -200 to 200 in two seconds, so it passes 0 after the first.
    Tweens::AnchoredMoveY(rect, 200, 2).From(-200).SetEase(Ease::Linear);
    RunSeconds(1);
    // A kill aimed at the object also reaches tweens started on its rectangle. Otherwise y would
    // go on to 200.
    Tweens::Kill(rect.Object());
    RunSeconds(1);
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(100, 0));
}

TEST_F(LayoutTest, TheNearestPointOfASplineLiesOnItsArch) {
    SceneObject& object = SceneObject::Create("Arch");
    object.SetLocalPosition(0, 10);
    auto& arch = object.AddComponent<BezierSpline>(
        std::vector<BezierSpline::Knot>{{{-100, 0}, {0, 40}}, {{100, 0}, {0, -40}}, {{300, 0}, {0, 40}}});
    EXPECT_THAT(arch.FindNearestPoint({0, 500, 0}), IsAt(0, 40));
    EXPECT_THAT(arch.FindNearestPoint({200, -500, 0}), IsAt(200, -20));
    // The whole part of the parameter counts knots, so 2 is the third and last one.
    EXPECT_THAT(arch.PointAt(2), IsAt(300, 10));
}

}  // namespace
}  // namespace Platform::Testing
