/*
 * Sends pointer and wheel input to a canvas and checks which control responds. Input goes in at
 * screen positions, hit testing picks a target, and the controls report through events, which the
 * fixture collects as a list of clicked names. Time stands still in all of these tests, so the
 * controls have to work on unscaled time. Positions are in world units round the middle of the
 * screen, where one pixel is two units.
 */
#include "platform/runtime/time.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas/rect_mask.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/recycling_list.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/input/ui_input.h"
#include "tests/support/canvas_fixture.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

class UiInputTest : public WithCanvas<EngineTest> {
protected:
    UiInputTest() { Time::SetScale(0); }

    Button& AddButton(SceneObject& parent, const std::string& name, Vector2 position = {}) {
        auto& button = Add<Button>(parent, {200, 200}, position);
        button.Object().SetName(name);
        // The name is captured by value, so a later click does not depend on the caller's string.
        button.Clicked.Subscribe(&root, [this, name] { _clicks.push_back(name); });
        return button;
    }

    // Empties the list, so that each check sees just the clicks since the last one.
    std::vector<std::string> TakeClicks() { return std::exchange(_clicks, {}); }

    /// A viewport 400 square in the middle of the screen, with content that is 1000 high.
    ScrollView& AddScrollView() {
        SceneObject& viewport = RectTransform::Create(root, "Viewport", {400, 400}).Object();
        auto& view = viewport.AddComponent<ScrollView>({RectTransform::Create(viewport, "Content", {400, 1000})});
        // 1 is the top. From there the content can travel 600, its height less that of the
        // viewport.
        view.SetNormalizedPosition(Vertical, 1);
        return view;
    }

private:
    std::vector<std::string> _clicks;
};

TEST_F(UiInputTest, OnlyTheTopmostHitGetsATapAndItsChildrenCountAsIt) {
    SceneObject& window = SceneObject::Create("Window");
    window.AddComponent<Canvas>(1);
    SceneObject& hud = SceneObject::Create("Hud");
    // The higher order does not lift it over the other canvases, because it is drawn in an earlier
    // pass.
    hud.AddComponent<Canvas>(5, DrawPass::Cameras);
    AddButton(hud, "hud");
    AddButton(root, "lower");
    Button& upper = AddButton(root, "upper");
    // Sticks out of the button from 100 to 200. The tap at 180 hits this child alone and is handed
    // up to its parent.
    Add<Graphic>(upper.Object(), {100, 100}, {150, 0});
    // A label does not take part in hit testing, so it blocks nothing although it is on top.
    Add<Label>(root, {1000, 1000}, {}, "over all");

    Tap({0, 0});
    Tap({180, 0});
    EXPECT_THAT(TakeClicks(), ElementsAre("upper", "upper"));

    // No button, but it lies on top and takes the tap, so nothing below is clicked.
    SceneObject& dim = Add<Graphic>(window, {1080, 1920}, {}).Object();
    Tap({0, 0});
    EXPECT_THAT(TakeClicks(), IsEmpty());
    // The list runs from the topmost hit down, and the camera canvas comes last.
    EXPECT_THAT(UiInput::RaycastAll(OnScreen({0, 0})),
                ElementsAre(&dim, &upper.Object(), root.Find("lower"), hud.Find("hud")));
}

TEST_F(UiInputTest, AReceiverHearsThePressBeforeAnyRelease) {
    struct TapArea final : Graphic, IPointerReceiver {
        std::vector<Vector2> presses;

        void OnPointerDown(const PointerData& pointer) override { presses.push_back(pointer.position); }
    };
    // Larger than the screen, so it is not the size of the area that rules out the first tap.
    auto& area = Add<TapArea>(root, {5000, 5000}, {});
    // Left of the screen, and therefore not delivered.
    Input::Tap({-10, 100});
    Input::PressPointer({0, 480});
    RunFrames();
    // The left edge at half height is -540, 0. It is heard although the pointer is still down.
    EXPECT_THAT(area.presses, ElementsAre(IsAt(-540, 0)));
}

TEST_F(UiInputTest, APressThatIsLeftCancelledOrInterruptedIsNoClick) {
    Button& button = AddButton(root, "button");
    // Each case breaks off a press in its own way: released elsewhere, cancelled, hidden for a
    // moment, or disabled. Disabling comes last because nothing enables the button again.
    const std::function<void()> interruptions[] = {
        [&] { Input::ReleasePointer(OnScreen({300, 0})); },
        [] { Input::CancelPointer(); },
        [&] {
            root.SetActive(false);
            root.SetActive(true);
        },
        [&] { button.SetInteractable(false); },
    };
    for (const auto& interrupt : interruptions) {
        Input::PressPointer(OnScreen({0, 0}));
        RunFrames();
        EXPECT_TRUE(button.IsPressed());
        interrupt();
        // The release over the button comes after the break and must not complete the old press.
        Input::ReleasePointer(OnScreen({0, 0}));
        RunFrames();
        EXPECT_FALSE(button.IsPressed());
        EXPECT_THAT(TakeClicks(), IsEmpty());
    }
}

TEST_F(UiInputTest, AButtonMayBeDestroyedWhileHeldAndAListenerMayThrow) {
    Button& doomed = AddButton(root, "doomed");
    Input::PressPointer(OnScreen({0, 0}));
    // The press has not been handled by a frame yet, and the release below finds its button gone.
    doomed.Object().Destroy();
    RunFrames();
    Input::ReleasePointer(OnScreen({0, 0}));

    // Joins the listener that notes the name, so each click both notes and throws.
    AddButton(root, "faulty").Clicked.Subscribe(&root, [] { throw StateError("boom"); });
    // Two taps in a row: an exception in the first must not swallow the second, and both are
    // logged.
    Input::Tap(OnScreen({0, 0}));
    Tap({0, 0});
    EXPECT_THAT(TakeClicks(), ElementsAre("faulty", "faulty"));
    EXPECT_EQ(TakeErrors().size(), 2U);
}

TEST_F(UiInputTest, AGroupSilencesItsButtonsOrLetsThePointerThrough) {
    AddButton(root, "behind");
    auto& group = Add<CanvasGroup>(root, {0, 0}, {});
    AddButton(group.Object(), "inside");

    // A group that is not interactable still catches the tap, so the button behind stays silent as
    // well.
    group.SetInteractable(false);
    Tap({0, 0});
    EXPECT_THAT(TakeClicks(), IsEmpty());
    group.SetBlocksRaycasts(false);
    Tap({0, 0});
    EXPECT_THAT(TakeClicks(), ElementsAre("behind"));
}

TEST_F(UiInputTest, PressableButtonsAreThoseThatATapWouldReach) {
    AddButton(root, "btFree", {-300, 600});
    AddButton(root, "btCovered");
    // Covers just the centre, which is enough, since the centre is where a tap would go.
    Add<Graphic>(root, {50, 50}, {});
    AddButton(root, "btOff", {0, 300}).SetInteractable(false);
    AddButton(root, "btHidden", {0, 600}).Object().SetActive(false);
    AddButton(root, "btShrunk", {0, -300}).Object().SetLocalScale(0);
    AddButton(root, "btParked", {1500, 0});
    // The mask shows -50 to 50 and the button starts at 0, so a strip is visible. Its centre at
    // 100 is clipped, so it does not count.
    AddButton(Add<RectMask>(root, {100, 100}, {0, -600}).Object(), "btClipped", {100, 0});
    SceneObject& nested = root.CreateChild("Nested");
    nested.AddComponent<Canvas>(1);
    AddButton(nested, "btNested", {300, 0});

    const auto buttons = UiInput::PressableButtons();
    ASSERT_THAT(buttons, ElementsAre(Field(&PressableButton::path, "Canvas/btFree"),
                                     Field(&PressableButton::path, "Canvas/Nested/btNested")));
    // The centre is in pixels: (-300 + 540) / 2 and (600 + 960) / 2.
    EXPECT_THAT(buttons[0].center, IsAt(120, 780));
}

TEST_F(UiInputTest, AToggleTellsOfEachChangeUnlessSetQuietly) {
    SceneObject& mark = root.CreateChild("Mark");
    auto& toggle = Add<Toggle>(root, {100, 100}, {}, &mark);
    std::vector<bool> heard;
    toggle.ValueChanged.Subscribe(&root, [&](bool on) { heard.push_back(on); });
    EXPECT_FALSE(mark.IsActiveSelf());

    Tap({0, 0});
    Tap({0, 0});
    // Changes the state and the mark without a word. The next call then finds nothing to change
    // and is silent too.
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true);
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_TRUE(mark.IsActiveSelf());
}

TEST_F(UiInputTest, ASliderShowsItsShareAndTakesThePointerOnlyWhenInteractable) {
    AddButton(root, "behind");
    SceneObject& track = Add<Graphic>(root, {400, 50}, {}).Object();
    RectTransform& fill = RectTransform::CreateStretched(track, "Fill");
    auto& slider = track.AddComponent<Slider>({fill});
    slider.SetMaxValue(20);
    slider.SetValue(5);
    // The slider is not interactable yet, so the tap passes through the track to the button
    // behind.
    Tap({0, 0});
    EXPECT_THAT(TakeClicks(), ElementsAre("behind"));
    // 5 of 20 is a quarter of the 400 wide track, which starts at -200.
    EXPECT_THAT(fill.WorldBounds().max, IsAt(-100, 25));

    slider.SetInteractable(true);
    // Only the way along the track counts: 100 is three quarters of it, and the height of 300 is
    // ignored.
    Drag({0, 0}, {100, 300});
    EXPECT_FLOAT_EQ(slider.Value(), 15);
    // With an empty range there is no share to compute, and the fill has no width.
    slider.SetMaxValue(0);
    EXPECT_EQ(fill.Size().x, 0);
}

TEST_F(UiInputTest, ADragScrollsInPlaceOfClickingAndAWobbleStillClicks) {
    ScrollView& view = AddScrollView();
    AddButton(view.Content().Object(), "card", {0, 300});
    // Too short for a drag, so it stays a click and the content does not move.
    Drag({0, 0}, {0, 10});
    EXPECT_THAT(TakeClicks(), ElementsAre("card"));
    EXPECT_EQ(view.NormalizedPosition(Vertical), 1);

    Drag({0, 0}, {40, 60});
    EXPECT_THAT(TakeClicks(), IsEmpty());
    // The content stood at -300 and follows the pointer up by 60. The sideways 40 is ignored.
    EXPECT_THAT(view.Content().AnchoredPosition(), IsAt(0, -240));
}

TEST_F(UiInputTest, TheWheelAndAFlingStopAtTheEnds) {
    ScrollView& view = AddScrollView();
    // Already at the top, so turning up is dropped, not saved against the next turn down. One step
    // down is 120 of the 600.
    Input::TurnWheel(OnScreen({0, 0}), {0, 3});
    Input::TurnWheel(OnScreen({0, 0}), {0, -1});
    RunFrames();
    EXPECT_FLOAT_EQ(view.NormalizedPosition(Vertical), 0.8f);

    Input::PressPointer(OnScreen({0, -100}));
    // A steady pull of 50 a frame builds up the speed with which the content runs on after the
    // release.
    for (int step = 1; step <= 4; ++step) {
        Input::MovePointer(OnScreen({0, -100 + step * 50}));
        RunFrames();
    }
    Input::ReleasePointer(Input::PointerPosition());
    RunSeconds(1);
    // The drag alone covers 200 of the remaining 480; the fling does the rest and stops exactly at
    // the end.
    EXPECT_EQ(view.NormalizedPosition(Vertical), 0);

    // Content shorter than the viewport cannot scroll and rests against the top edge.
    view.Content().SetSize({400, 100});
    RunFrames();
    EXPECT_EQ(view.Content().WorldBounds().max.y, 200);
}

TEST_F(UiInputTest, ARecyclingListReusesTheCellsThatScrollOut) {
    struct Numbers final : RecyclingList {
        using RecyclingList::RecyclingList;

        // Counts the living cells, as creation adds one and release takes one away.
        int cells = 0;

        SceneObject* CreateCell() override {
            ++cells;
            return &SceneObject::Create("Cell");
        }
        void ReleaseCell(SceneObject& cell) override {
            --cells;
            cell.Destroy();
        }
        // The index becomes the name, by which the test finds a cell again.
        void FillCell(SceneObject& cell, int index) override { cell.SetName(std::to_string(index)); }
    };
    SceneObject& viewport = RectTransform::Create(root, "List", {400, 400}).Object();
    auto& list = viewport.AddComponent<Numbers>({.content = RectTransform::CreateStretched(viewport, "Content")});
    list.SetItemCount(1000);
    // Cells are 100 high, so the first one is centred 50 below the top edge at 200. It is there
    // before any frame has run.
    EXPECT_THAT(list.CellOf(0)->Position(), IsAt(0, 150));

    list.SetNormalizedPosition(Vertical, 0);
    RunFrames();
    // Four cells fill the viewport, however many items there are.
    EXPECT_EQ(list.cells, 4);
    EXPECT_EQ(list.CellOf(0), nullptr);
    EXPECT_THAT(list.Content().Object().Find("999")->Position(), IsAt(0, -150));

    // The list was at its end, so it has to scroll back as well as release the two cells it no
    // longer needs.
    list.SetItemCount(2);
    EXPECT_EQ(list.cells, 2);
    EXPECT_THAT(list.CellOf(1)->Position(), IsAt(0, 50));
}

}  // namespace
}  // namespace Platform::Testing
