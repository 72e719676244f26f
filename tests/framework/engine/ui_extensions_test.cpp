/*
 * Tests scrolling, conversion of rectangles and colour tags on a canvas. AddList builds a scroll
 * view whose layout is settled first and whose position is then set to the start, so the tests can
 * state where an item must end up. Positions are item centres: in a view of 300 the three visible
 * items of 100 lie at 100, 0 and -100.
 */
#include "framework/engine/ui/ui_extensions.h"

#include "platform/render/camera.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/layout/layout_group.h"
#include "tests/support/canvas_fixture.h"

namespace Quorvel {
namespace {

using namespace Platform::Testing;
using namespace UIExtensions;

class UIExtensionsTest : public WithCanvas<EngineTest> {
protected:
    /// Ten items of 100 units in a view of 300, at its start.
    ScrollView& AddList(bool horizontal, bool vertical) {
        SceneObject& view = RectTransform::Create(root, "View", {300, 300}).Object();
        RectTransform& content = RectTransform::Create(view, "Content", {300, 300});
        content.Object().AddComponent<LayoutGroup>(LayoutOptions{
            .columns = horizontal ? LayoutOptions::Row : LayoutOptions::Column, .fitWidth = true, .fitHeight = true});
        for (int i = 0; i < 10; ++i) RectTransform::Create(content.Object(), "Item", {100, 100});

        auto& scroll = view.AddComponent<ScrollView>({content, horizontal, vertical});
        // The content gets its size from the layout, so this must come before the normalized
        // positions, which depend on that size.
        RecursiveUpdateLayout(scroll);
        scroll.SetNormalizedPosition(Horizontal, 0);
        scroll.SetNormalizedPosition(Vertical, 1);
        return scroll;
    }

    static SceneObject& Item(const ScrollView& scroll, int index) { return scroll.Content().Object().Child(index); }
};

TEST_F(UIExtensionsTest, VerticalListBringsAnItemIntoViewWithoutLeavingAGap) {
    ScrollView& list = AddList(false, true);
    EXPECT_TRUE(NeedVerticalScroll(list));
    EXPECT_FALSE(NeedHorizontalScroll(list));

    // Item 1 is visible and stays, until it is forced to the top. Item 6 comes from below and goes
    // to the top, item 4 comes from above and goes to the bottom. Item 9 at the top would leave a
    // gap after the list, so it stops at -100, and item 0 stops at 100 for the same reason at the
    // other end.
    const std::tuple<int, bool, float> steps[] = {{1, false, 0},    {1, true, 100},   {6, false, 100},
                                                  {4, false, -100}, {9, false, -100}, {0, false, 100}};
    for (const auto& [index, alwaysToTop, y] : steps) {
        ScrollToView(&list, Item(list, index), alwaysToTop);
        EXPECT_NEAR(Item(list, index).Position().y, y, 0.01f) << index;
    }
    ScrollToCenter(list, GetWorldRect(GetRectTransform(Item(list, 5))));
    EXPECT_NEAR(Item(list, 5).Position().y, 0, 0.01f);
}

TEST_F(UIExtensionsTest, HorizontalListBringsAnItemToItsNearerEdge) {
    ScrollView& list = AddList(true, false);
    // Items start at x = -100. Item 6 comes in at the right edge, which leaves item 5 in the
    // middle, where it may stay; item 2 then comes in at the left edge.
    for (const auto& [index, x] : {std::pair(6, 100.0f), {5, 0.0f}, {2, -100.0f}}) {
        ScrollToView(&list, Item(list, index));
        EXPECT_NEAR(Item(list, index).Position().x, x, 0.01f) << index;
    }
}

TEST_F(UIExtensionsTest, MisuseIsAnErrorButAMissingChildIsNot) {
    ScrollView& both = AddList(true, true);
    ScrollToView(&both, nullptr);
    // A view that scrolls in both directions is refused, even though the item exists.
    EXPECT_THROW(ScrollToView(&both, Item(both, 9)), StateError);
    EXPECT_THROW(GetRectTransform(root.CreateChild("Plain")), CastError);
}

TEST_F(UIExtensionsTest, RectanglesPassBetweenWorldScreenAndLocalSpace) {
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    canvas.SetCamera(camera);
    RectTransform& panel = Add<Canvas>(root, {100, 100}, {100, 0}).GetRectTransform();
    panel.Object().SetLocalScale(2);
    const RectTransform& other = RectTransform::Create(root, "Other", {40, 80}, {200, 100});

    // The panel has a canvas of its own, but the outermost one is returned.
    EXPECT_EQ(GetTopmostCanvas(panel), &canvas);
    // The panel is 100 units wide at scale 2, so it covers 200 units and 100 pixels: one unit is
    // half a pixel here.
    EXPECT_THAT(GetOverlayRectByWorld(panel, camera).min, IsAt(270, 430));
    EXPECT_THAT(GetOverlayRectByWorld(panel, camera).Size(), IsAt(100, 100));
    // The result is the other rectangle as the panel sees it. Its centre is (100, 100) away, which
    // is (50, 50) at scale 2; half of its size of 20 by 40 is taken off, which leaves (40, 30).
    EXPECT_THAT(ToLocalSpace(panel, other, camera).min, IsAt(40, 30));
    EXPECT_THAT(ToLocalSpace(panel, other, camera).Size(), IsAt(20, 40));
}

TEST_F(UIExtensionsTest, ColourTagHasSixCapitalDigits) {
    // Half of 255 is 127.5 and rounds up to 80 in hexadecimal, 0.02 gives 5.1 and so 05, and alpha
    // is dropped.
    EXPECT_EQ(GetColoredRichText("fish", {1, 0.5f, 0.02f, 0}), "<color=#FF8005>fish</color>");
}

}  // namespace
}  // namespace Quorvel
