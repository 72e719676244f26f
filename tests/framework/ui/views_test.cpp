/*
 * Shows and hides a popup dialog in a canvas window and checks the order of its steps and events,
 * then its close button and its title; a last test loads the shipped UI configuration. Dialog
 * writes down its events and steps as they happen, so a test compares one list of notes. The
 * fixture fills the window while it is inactive and then activates it.
 */
#include "framework/assets/assets_module.h"
#include "framework/ui/config/ui_globals.h"
#include "framework/ui/ui_module.h"
#include "framework/ui/views/ui_popup_view.h"
#include "platform/assets/localization.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/localized_text.h"
#include "tests/support/canvas_fixture.h"

namespace Quorvel {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

constexpr const char* Term = "Language/English";

class Dialog final : public UIPopupView {
public:
    using UIPopupView::UIPopupView;

    std::vector<std::string> notes;
    bool fails = false;

private:
    // Runs once however often the view is shown, so each event is noted once.
    void InitializeView() override {
        notes.emplace_back("initialize");
        ViewEnabled.Subscribe(this, [this] { notes.emplace_back("enabled"); });
        ViewDisabled.Subscribe(this, [this] { notes.emplace_back("disabled"); });
        ViewAfterShown.Subscribe(this, [this] { notes.emplace_back("shown"); });
        ViewBeforeHidden.Subscribe(this, [this] { notes.emplace_back("hiding"); });
    }

    Task<> ShowViewAsync(bool instant) override { return Step(instant ? "appear" : "fade in"); }
    Task<> HideViewAsync(bool instant) override { return Step(instant ? "vanish" : "fade out"); }

    Task<> Step(std::string note) {
        // In a coroutine the error goes into the returned task, so showing or hiding fails when it
        // is awaited.
        if (fails) throw Error("Broken");
        // A step that runs while the view cannot be seen is marked, so the expected list also
        // proves that the view was visible.
        notes.push_back(IsVisible() ? note : "unseen " + note);
        co_return;
    }
};

class ViewsTest : public WithCanvas<EngineTest> {
protected:
    // The window wakes only here, when its components have been added and given their references.
    ViewsTest() { window.SetActive(true); }

    SceneObject& InactiveChild() {
        SceneObject& object = RectTransform::CreateStretched(root, "Window").Object();
        object.SetActive(false);
        return object;
    }

    // The members below are built in this order, and later ones use those above them.
    SceneObject& window = InactiveChild();
    Button& close = Add<Button>(window, {100, 100}, {0, 0});
    SceneObject& cross = close.Object().CreateChild("Cross");
    Label& label = Add<Label>(window, {600, 100}, {0, 300});
    TitleWidget& title = label.Object().AddComponent<TitleWidget>(
        TitleWidget::References{label, label.Object().AddComponent<LocalizedText>()}, Term);
    CloseableWidget& closer = close.Object().AddComponent<CloseableWidget>({{close}, {cross}});
    Dialog& dialog = window.AddComponent<Dialog>({closer, title});
};

TEST_F(ViewsTest, StartsHiddenAndRunsItsStepsWhileItIsVisible) {
    // The fixture has activated the window, so waking has hidden the view.
    EXPECT_FALSE(dialog.IsVisible());
    Await(dialog.ShowAsync());
    Await(dialog.HideAsync(true));
    Await(dialog.ShowAsync(UIShowFlags::BringToFront | UIShowFlags::Instant));
    Await(dialog.HideAsync(false));

    EXPECT_THAT(dialog.notes, ElementsAre("initialize", "enabled", "fade in", "shown", "hiding", "vanish", "disabled",
                                          "enabled", "appear", "shown", "hiding", "fade out", "disabled"));
    EXPECT_THAT(LogLines(), Contains("[UI][Dialog] Initialize").Times(1));
}

TEST_F(ViewsTest, ViewThatHasNeverWokenStaysShown) {
    // This view sits in a window that was not activated beforehand, so it wakes inside ShowAsync
    // and must not hide itself again there.
    Dialog& late = InactiveChild().AddComponent<Dialog>({closer, title});
    Await(late.ShowAsync());
    EXPECT_TRUE(late.IsVisible());
}

TEST_F(ViewsTest, FailedStepLeavesTheViewActiveAndRaisesNoMore) {
    dialog.fails = true;
    EXPECT_THROW(Await(dialog.ShowAsync()), Error);
    EXPECT_THROW(Await(dialog.HideAsync()), Error);
    // The failed show leaves out "shown" and the failed hide leaves out "disabled", so the view is
    // still active.
    EXPECT_THAT(dialog.notes, ElementsAre("initialize", "enabled", "hiding"));
}

TEST_F(ViewsTest, CloseButtonAnswersOnlyWhileClosingIsEnabled) {
    int clicks = 0;
    const Connection onClose = dialog.CloseClick.Subscribe([&] { ++clicks; });
    Await(dialog.ShowAsync());

    for (const bool enabled : {false, true}) {
        dialog.SetCloseEnabled(enabled);
        // The close button is centred at (0, 0) and 100 wide, so the tap lands on it in both
        // rounds.
        Tap({0, 0});
        EXPECT_EQ(clicks, enabled ? 1 : 0);
        EXPECT_EQ(cross.IsActiveSelf(), enabled);
    }
}

TEST_F(ViewsTest, MissingCloseButtonsAreLogged) {
    root.AddComponent<CloseableWidget>({{nullptr}, {nullptr}});
    EXPECT_THAT(TakeErrors(), ElementsAre("null button in CloseableView/_closeButtons /Canvas",
                                          "null button in CloseableView/_closeButtonsToHide /Canvas"));
}

TEST_F(ViewsTest, PlainTitleSurvivesWakingAndTranslationUntilTheTermIsApplied) {
    dialog.SetTitleText("Plain");
    Await(dialog.ShowAsync());
    // Even a change of language must not bring the term back; only ApplyTerm does.
    Localization::Relocalized().Raise();
    EXPECT_EQ(label.Text(), "Plain");

    title.ApplyTerm();
    EXPECT_EQ(label.Text(), Localization::Translate(Term));
}

struct SilentPlayer : IUISoundPlayer {
    void Play(Asset<AudioClip>) override {}
};

using UIModuleTest = EngineTest;

TEST_F(UIModuleTest, LoadsTheShippedConfigurationWhichEndsWithTheEngine) {
    {
        Container container;
        AssetsModuleExtensions::InstallAssetsModule(container).Bind<SilentPlayer>().As<IUISoundPlayer>();
        Await(UIModuleExtensions::InitializeUIAsync(container));
        EXPECT_EQ(UIGlobals::S()->SoundPlayer(), &container.Resolve<IUISoundPlayer>());
    }
    // The container is gone here, but the globals stay until a new engine starts.
    const UIAnimations& animations = UIGlobals::S()->Animations();
    EXPECT_LT(dynamic_cast<const UIAnimationScalePreset&>(*animations.Get(UIAnimationType::ScaleDownButton)).maxScale,
              1);
    EXPECT_EQ(animations.Get(UIAnimationType::None), nullptr);
    // None answers with null while FadeInView throws, so a caller cannot treat the two alike.
    EXPECT_THROW(animations.Get(UIAnimationType::FadeInView), ArgumentError);

    StartEngine();
    EXPECT_EQ(UIGlobals::S(), nullptr);
}

}  // namespace
}  // namespace Quorvel
