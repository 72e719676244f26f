/*
 * Checks the message window's ways of closing, its hold on taps and its texts. Each test opens it
 * through the screen manager with two localization terms, one for the text and one for the button,
 * then acts on it by taps or the back key. Stack and view are asked separately, as being on the
 * stack and being visible are two different states.
 */
#include "game/scenes/windows/message_window.h"

#include "game/screens/message/common_window_screen.h"
#include "platform/assets/localization.h"
#include "platform/ui/graphics/label.h"
#include "tests/game/windows/windows_test.h"

namespace Purrbit::Testing {
namespace {

const CommonWindowArgs NoMail{"Window/NoMail/Text", "Window/NoMail/BtText"};

class MessageWindowTest : public WindowsTest {
protected:
    MessageWindowTest() {
        Bind<CommonWindowScreen>(view);
        Register();
    }

    void Open(const CommonWindowArgs& args) { Await(Screens().ShowAsync<CommonWindowScreen>(args)); }
    bool IsOpen() const { return Screens().IsInStack<CommonWindowScreen>(); }
    std::string Text() const { return view.Object().Find("Panel/txtMessage")->GetComponent<Label>()->Text(); }

    CommonWindowView& view = BuildMessageWindow(Root());
};

TEST_F(MessageWindowTest, BackKeyLeavesItOpenAndEitherButtonClosesIt) {
    for (const char* button : {"btClose", "btOk"}) {
        Open(NoMail);
        PressBack();
        EXPECT_TRUE(IsOpen());
        EXPECT_TRUE(view.IsVisible());

        Click(button);
        RunFrames();
        EXPECT_FALSE(IsOpen()) << button;
        EXPECT_FALSE(view.IsVisible());
    }
    EXPECT_EQ(TapsBehind(), 0);
}

TEST_F(MessageWindowTest, TapsOutsideThePanelStopAtTheBackdrop) {
    Open(NoMail);
    TapAt(0.1f, 0.9f);
    EXPECT_EQ(TapsBehind(), 0);
    EXPECT_TRUE(IsOpen());

    // The same point as before: with the window gone the tap reaches the main screen, which shows
    // that the zero above was the backdrop's doing.
    Click("btOk");
    TapAt(0.1f, 0.9f);
    EXPECT_EQ(TapsBehind(), 1) << "nothing is left in the way once it has closed";
}

TEST_F(MessageWindowTest, EachShowingTranslatesItsOwnTermsAndTakesANewBackdrop) {
    Open(NoMail);
    EXPECT_EQ(Text(), Localization::Translate("Window/NoMail/Text"));
    Click("btOk");

    // The language changes while the window is closed, so the Russian texts must come from the new
    // showing.
    Localization::SetCurrentLanguage("Russian");
    Open({"Window/Title", "Window/NoMail/BtText"});
    EXPECT_EQ(Text(), "Ой!");
    EXPECT_EQ(view.Object().Find("Panel/btOk/Caption")->GetComponent<Label>()->Text(), "Хорошо");
    EXPECT_TRUE(view.Object().Find("imgBlur")->IsActiveSelf());
}

TEST_F(MessageWindowTest, LooksFinishedInEveryLanguage) {
    // Closed by its button, as the back key would leave it open when the next language comes.
    LookInEveryLanguage("NoMail", [this] { Open(NoMail); }, [this] { Click("btOk"); });
}

}  // namespace
}  // namespace Purrbit::Testing
