/*
 * Runs a scrolling list of ten one-letter models over a few reused cells and checks what the cells
 * show and which errors are logged. The fixture gives the list its model source; a test that wants
 * cells adds their factory before it sets the item count.
 */
#include "framework/ui/loop_scroll/loop_scroll_list.h"
#include "framework/ui/loop_scroll/model_sources.h"
#include "framework/ui/loop_scroll/template_item_view_factory.h"
#include "tests/support/canvas_fixture.h"

namespace Quorvel {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

struct Cell final : Component, ILoopScrollItemView<char> {
    std::string shown;

    void UpdateView(const char& model, int index) override { shown = model + std::to_string(index); }
};

class LoopScrollTest : public WithCanvas<EngineTest> {
protected:
    LoopScrollTest() { list.SetModelSource(std::make_shared<ArrayModelSource<char, Cell>>(letters)); }

    void AddFactory(Template::Builder build) {
        view.AddComponent<TemplateItemViewFactory>(Template("Cell", std::move(build)));
    }

    const std::string letters = "abcdefghij";
    // Each of these is built from the one above, so their order matters.
    SceneObject& view = RectTransform::Create(root, "List", {200, 250}).Object();
    RectTransform& content = RectTransform::Create(view, "Content", {200, 250});
    LoopScrollList& list = view.AddComponent<LoopScrollList>({.content = content});
};

TEST_F(LoopScrollTest, FewCellsShowManyModelsAndComeBackFromThePool) {
    AddFactory([](SceneObject& cell) { cell.AddComponent<Cell>(); });
    list.SetItemCount(10);
    list.SetNormalizedPosition(Vertical, 0);
    RunFrames();
    // Position 0 is the end of the list, where index 9 has the letter j.
    EXPECT_EQ(list.CellOf(9)->GetComponent<Cell>()->shown, "j9");

    list.SetItemCount(0);
    list.SetItemCount(10);
    RunFrames();
    // Emptying and refilling must not add cells: three serve all ten models.
    EXPECT_EQ(content.Object().ChildCount(), 3);
}

TEST_F(LoopScrollTest, MissingFactoryIsLoggedOnce) {
    list.SetItemCount(10);
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot find ILoopScrollItemViewFactory for Scroll /Canvas/List"));
}

TEST_F(LoopScrollTest, CellWithoutItsViewIsLoggedUnlessThereIsNoSource) {
    AddFactory([](SceneObject&) {});
    list.SetItemCount(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Cannot find component Cell in /Canvas/List/Content/Cell")));

    // With no source there is nothing to fill a cell from, so the refill goes without the error.
    list.SetModelSource(nullptr);
    list.RefillCells();
}

TEST_F(LoopScrollTest, ItemBeyondTheModelsIsAnError) {
    view.AddComponent<Cell>();
    // Ten letters have indices 0 to 9, so 10 is the first one out of range.
    EXPECT_THROW(list.ModelSource().FillView(view, 10), IndexError);
}

}  // namespace
}  // namespace Quorvel
