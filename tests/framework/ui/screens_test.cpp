/*
 * Drives the screen manager through showing, hiding, waiting and the back key, with small screens
 * whose steps end when the test says so. A test requests a screen, lets frames run or awaits the
 * task, and then looks at the stack, the screen's state, the recorded steps or the logged errors.
 * The project container holds the manager and its child, the scene container, holds the screens;
 * the manager resolves the scene once both are initialized.
 */
#include "framework/ui/screens/screen_manager.h"
#include "framework/ui/screens/ui_popup_screen.h"
#include "framework/ui/ui_module.h"
#include "platform/device/input.h"
#include "platform/runtime/tasks.h"
#include "tests/support/engine_test.h"

namespace Quorvel::ScreensTest {

using namespace ::testing;

/// Its steps end as the tasks that the test gives it do.
struct Window : UIScreen<> {
    ScreenStyle style = ScreenStyle::Default;
    Task<> showing = Tasks::Completed();
    Task<> hiding = Tasks::Completed();
    std::string steps;

    ScreenStyle Style() const override { return style; }
    Task<> ShowAsync() override { return Note("show ", showing); }
    Task<> HideAsync() override { return Note("hide ", hiding); }

    // The step is noted at the call, before its task ends, so a step that is still running is in
    // the list already.
    Task<> Note(std::string_view step, Task<> task) {
        steps += step;
        return task;
    }
};

struct Menu : Window {};
struct Shop : Window {};
// A Shop by inheritance, so a request for Shop can be met by either.
struct Sale : Shop {};
struct Unbound : Window {};

struct MessageArgs {
    std::string text;
};

struct Message : UIScreen<MessageArgs> {
    std::string text;

    ScreenStyle Style() const override { return ScreenStyle::None; }
    Task<> HideAsync() override { co_return; }

    Task<> ShowAsync(Args args) override {
        text = args.text;
        co_return;
    }
};

struct Mediator : IUPopupMediator {
    std::function<void()> close;

    Task<> HideAsync() override { co_return; }

    Task<> ShowAsync(std::function<void()> onClose) override {
        close = onClose;
        co_return;
    }
};

struct Popup : UIPopupScreen<Mediator> {
    using UIPopupScreen::UIPopupScreen;
};

// The co_return makes this a coroutine: the error ends up in the task instead of leaving the call.
Task<> Failing() {
    throw Error("Broken");
    co_return;
}

class ScreensTest : public Platform::Testing::EngineTest {
protected:
    ScreensTest() {
        project.Initialize();
        scene->Bind<Mediator>();
        // Sale has to come before Shop: the first registered screen that fits a request answers
        // it.
        BindScreens<Menu, Sale, Shop, Message, Popup>();
        scene->Initialize();
        screens.Resolve(*scene);
        // A second pass over the same scene must change nothing that the tests can see.
        screens.Resolve(*scene);
    }

    template <class... T>
    void BindScreens() {
        (scene->Bind<T>().AsSelfAndInterfaces(), ...);
    }

    template <class T>
    T& The() {
        return scene->Resolve<T>();
    }

    std::string StackText() const { return dynamic_cast<ScreenManager&>(screens).ToString(); }

    void PressBack() {
        Input::PressBack();
        RunFrames();
    }

    Container project;
    IScreenManager& screens = UIModuleExtensions::InstallUIModule(project).Resolve<IScreenManager>();
    // Declared after the project, its parent, so that it is destroyed first; a pointer, so that a
    // test can end it early.
    std::unique_ptr<Container> scene = std::make_unique<Container>(&project);
};

TEST_F(ScreensTest, EventsCarryTheClassThatWasAskedFor) {
    std::vector<std::string> heard;
    const auto note = [&](std::type_index type) { heard.push_back(ShortTypeName(type)); };
    const Connection shown = screens.AfterScreenShown.Subscribe(note);
    const Connection hidden = screens.AfterScreenHidden.Subscribe(note);

    Await(screens.ShowAsync<Shop>());
    EXPECT_EQ(screens.GetFromStack<Window>(), &The<Sale>()) << "the first registered that is a Shop";
    EXPECT_TRUE(screens.IsOnTop<Shop>());
    The<Sale>().GoBack();

    // The request named Shop but Sale answered it: the shown event gives the class asked for, and
    // closing from the screen itself gives its own class.
    EXPECT_THAT(heard, ElementsAre("Shop", "Sale"));
    EXPECT_THAT(LogLines(), ElementsAre("[UI][Sale] Show", "[UI][Sale] Hide"));
    EXPECT_EQ(screens.TopScreen(), nullptr);
}

TEST_F(ScreensTest, GoBackClosesItsOwnScreenAndNotOneDerivedFromIt) {
    Await(screens.ShowAsync<Sale>());
    // Asking by the object gets the Shop itself, where a request for the class Shop would find
    // Sale.
    Await(screens.ShowAsync(ScreenType::Of(The<Shop>()), ScreenArguments::Of()));
    The<Shop>().GoBack();
    EXPECT_EQ(StackText(), "[stack=Sale]");
}

TEST_F(ScreensTest, RequestsThatCannotBeMetAreLoggedAndComplete) {
    EXPECT_TRUE(screens.ShowAndWaitAsync<Unbound>().IsCompleted());
    Await(screens.ShowAsync<Menu>());
    Await(screens.HideAsync<Sale>());
    EXPECT_EQ(screens.GetFromStack<Sale>(), nullptr);
    Await(screens.ShowAsync<Sale>());
    // Menu lies under Sale, so the error shows both on the stack; Menu is taken off all the same
    // and Sale alone remains.
    Await(screens.HideAsync<Menu>());

    EXPECT_EQ(StackText(), "[stack=Sale]");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Cannot find screen of type 'Quorvel::ScreensTest::Unbound'",
                            "Cannot hide 'Quorvel::ScreensTest::Sale' - view is not visible! [stack=Menu]",
                            "Cannot find screen of type 'Sale' in stack!",
                            "Error hiding 'Quorvel::ScreensTest::Menu' - this is not top screen! [stack=Menu,Sale]"));
}

TEST_F(ScreensTest, RefusedShowsLeaveTheStackAsItWas) {
    Await(screens.ShowAsync<Menu>());
    EXPECT_EQ(MessageOf(screens.ShowAsync<Menu>().Failure()), "Screen Quorvel::ScreensTest::Menu already in stack!");
    EXPECT_EQ(MessageOf(screens.ShowAsync(ScreenType::Of<Message>(), ScreenArguments::Of()).Failure()),
              "Type Quorvel::ScreensTest::Message must be instance of IUIScreen");
    EXPECT_EQ(MessageOf(screens.ShowAsync(ScreenType::Of<Shop>(), ScreenArguments::Of(MessageArgs())).Failure()),
              "Screen Quorvel::ScreensTest::Sale must be instance of IUIScreen<MessageArgs>!");
    EXPECT_EQ(StackText(), "[stack=Menu]");
}

TEST_F(ScreensTest, FailedStepsPutTheStateBackAndTakeTheScreenOffTheStack) {
    Menu& menu = The<Menu>();
    menu.showing = Failing();
    EXPECT_THROW(Await(screens.ShowAsync<Menu>()), Error);
    EXPECT_EQ(menu.State(), ScreenState::Hidden);
    EXPECT_FALSE(screens.IsInStack<Menu>());

    // Now showing succeeds and hiding fails. The screen goes back to Visible but still leaves the
    // stack.
    std::swap(menu.showing, menu.hiding);
    Await(screens.ShowAsync<Menu>());
    EXPECT_THROW(Await(screens.HideAsync<Menu>()), Error);
    EXPECT_EQ(menu.State(), ScreenState::Visible);
    EXPECT_FALSE(screens.IsInStack<Menu>());

    // Menu is still Visible after the failed hide, so the next show runs no step; the listener's
    // error alone fails it and takes the screen off the stack.
    const Connection shown = screens.AfterScreenShown.Subscribe([](auto) { throw Error("Listener"); });
    EXPECT_THROW(Await(screens.ShowAsync<Menu>()), Error);
    EXPECT_FALSE(screens.IsInStack<Menu>());
    EXPECT_EQ(menu.steps, "show show hide ") << "a visible screen is not shown again";
}

TEST_F(ScreensTest, ACloseTappedAgainWhileTheScreenIsOnItsWayOutDoesNothing) {
    Menu& menu = The<Menu>();
    const TaskSource<> shown, hidden;
    menu.hiding = hidden.GetTask();
    Await(screens.ShowAsync<Menu>());
    menu.GoBack();
    RunFrames();
    EXPECT_EQ(menu.State(), ScreenState::Hiding);
    // Menu is already Hiding, so this tap must neither log an error nor hide it again.
    menu.GoBack();
    hidden.SetResult();
    RunFrames();
    EXPECT_EQ(menu.State(), ScreenState::Hidden);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Closed while it still opens, and tapped again before it has begun to hide.
    menu.showing = shown.GetTask();
    menu.hiding = Tasks::Completed();
    screens.ShowAsync<Menu>().Forget();
    RunFrames();
    menu.GoBack();
    RunFrames();
    EXPECT_EQ(menu.State(), ScreenState::Showing);
    menu.GoBack();
    shown.SetResult();
    RunFrames(2);
    EXPECT_EQ(menu.State(), ScreenState::Hidden);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // A screen that is not shown at all is a caller's mistake, and says so.
    menu.GoBack();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot hide 'Quorvel::ScreensTest::Menu'")));
}

TEST_F(ScreensTest, RequestsWaitForAMovingScreenInTheirOrder) {
    Menu& menu = The<Menu>();
    const TaskSource<> shown, hidden;
    menu.showing = shown.GetTask();
    menu.hiding = hidden.GetTask();

    screens.ShowAsync<Menu>().Forget();
    screens.HideAsync<Menu>().Forget();
    // The hide and this second show wait behind the opening, so after two frames only the first
    // step has been noted.
    const Task<> again = screens.ShowAsync<Menu>();
    RunFrames(2);
    EXPECT_EQ(menu.steps, "show ");

    shown.SetResult();
    RunFrames(2);
    EXPECT_EQ(menu.State(), ScreenState::Hiding);

    hidden.SetResult();
    Await(again);
    EXPECT_EQ(menu.steps, "show hide show ");
    EXPECT_EQ(StackText(), "[stack=Menu]");
}

TEST_F(ScreensTest, BackKeyClosesOneSettledScreenAFrameIfItAsksForIt) {
    const TaskSource<> shown;
    The<Menu>().style = ScreenStyle::None;
    The<Sale>().showing = shown.GetTask();
    screens.ShowAsync<Menu>().Forget();
    screens.ShowAsync<Popup>().Forget();
    screens.ShowAsync<Sale>().Forget();
    // Sale is on top and still showing, so the press closes nothing.
    PressBack();

    shown.SetResult();
    screens.SetCanGoBack([] { return false; });
    PressBack();
    // An empty function takes the condition away; the press refused before is not made up for.
    screens.SetCanGoBack({});
    RunFrames();
    EXPECT_EQ(StackText(), "[stack=Menu,Popup,Sale]");

    // One press closes one screen: Sale, then Popup. Menu has the style None and stays.
    for (const char* left : {"[stack=Menu,Popup]", "[stack=Menu]", "[stack=Menu]"}) {
        PressBack();
        EXPECT_EQ(StackText(), left);
    }
}

TEST_F(ScreensTest, WaitsFollowTheStack) {
    const Task<> onTop = screens.WaitForScreenOnTopAsync<Popup>();
    const Task<> popup = screens.ShowAndWaitAsync<Popup>();
    const Task<> message = screens.ShowAndWaitAsync<Message>({.text = "Hello"});
    RunFrames(2);
    EXPECT_EQ(The<Message>().text, "Hello");
    // Message covers Popup, so the wait for Popup on top is still open, as is the wait for Message
    // to close.
    EXPECT_FALSE(onTop.IsCompleted() || message.IsCompleted());

    The<Message>().GoBack();
    RunFrames();
    EXPECT_TRUE(onTop.IsCompleted() && message.IsCompleted());
    EXPECT_FALSE(popup.IsCompleted());

    The<Mediator>().close();
    Await(popup);
}

TEST_F(ScreensTest, HideAllStopsAfterItsScreenOrAtOneThatCannotBeHidden) {
    screens.ShowAsync<Menu>().Forget();
    screens.ShowAsync<Sale>().Forget();
    screens.ShowAsync<Popup>().Forget();
    // Hides from the top down and ends with the first Shop, here Sale, so Popup and Sale go and
    // Menu stays.
    Await(screens.HideAllScreensAsync<Shop>());
    EXPECT_EQ(StackText(), "[stack=Menu]");

    screens.ShowAsync<Popup>().Forget();
    The<Menu>().Dispose();
    // No Unbound is on the stack to stop at, so Popup is hidden and the run ends at the disposed
    // Menu, which cannot be hidden, with one error.
    Await(screens.HideAllScreensAsync<Unbound>());
    EXPECT_EQ(StackText(), "[stack=Menu]");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Cannot find screen")));
}

TEST_F(ScreensTest, ScreensThatEndWithTheirContainerReleaseWhoeverWaits) {
    const TaskSource<> shown;
    The<Sale>().showing = shown.GetTask();
    const Task<> open = screens.ShowAndWaitAsync<Menu>();
    const Task<> opening = screens.ShowAsync<Sale>();

    scene.reset();
    shown.SetResult();
    EXPECT_EQ(StackText(), "[stack=null,null]");
    EXPECT_THAT(screens.Stack(), IsEmpty());
    PressBack();

    // The wait for Menu to close ends as if it had closed, while the show that was under way is
    // cancelled.
    EXPECT_EQ(open.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(opening.Status(), TaskStatus::Cancelled);
}

}  // namespace Quorvel::ScreensTest
