/*
 * Checks the notes window: which picture and text it shows for the number of history parts found,
 * how the picture zooms, and how the panel slides out on closing. The tests add parts to the
 * history model first and open the window afterwards, then read the result from the view's scene
 * objects by path. Much of it depends on time, so the tests run the engine for fractions of a
 * second between a tap and a check.
 */
#include "game/scenes/windows/notes_window.h"

#include "game/screens/notes/history_view.h"
#include "game/screens/notes/note_screen.h"
#include "game/shell/history/history_model.h"
#include "platform/assets/localization.h"
#include "platform/assets/sprites.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"
#include "tests/game/windows/windows_test.h"

namespace Purrbit::Testing {
namespace {

class NotesWindowTest : public WindowsTest {
protected:
    // The window has two views to bind: the history goes into the container as an instance, the
    // note as the view of its screen.
    NotesWindowTest() {
        SceneContainer().BindInstance(notes.history);
        Bind<NoteScreen>(notes.view);
        Register();
    }

    // Adds parts until the history holds at least the given number, naming each by the count
    // before it: Find(2) on an empty history adds part0 and part1. It takes none away, so a test
    // has to ask for rising numbers.
    void Find(int parts) {
        IHistoryModel& history = SceneContainer().Resolve<IHistoryModel>();
        while (history.HistoryItemsCount() < parts)
            history.AddToHistory(fmt::format("part{}", history.HistoryItemsCount()));
    }
    void Open() {
        Await(Screens().ShowAsync<NoteScreen>());
        RunSeconds(0.5);
    }
    bool IsOpen() const { return Screens().IsInStack<NoteScreen>(); }

    const SpriteImage& Image(std::string_view name) const {
        return *notes.view.Object().Find(fmt::format("pNote/btPicture/{}", name))->GetComponent<SpriteImage>();
    }
    /// The sprite's name, or "-" when the image is hidden.
    std::string Shown(std::string_view name) const {
        const SpriteImage& image = Image(name);
        return image.Object().IsActiveSelf() ? image.GetSprite().name : "-";
    }
    std::string Text() const { return notes.view.Object().Find("pNote/txtStage")->GetComponent<Label>()->Text(); }
    float Zoom() const { return notes.view.Object().Find("pNote/btPicture")->LocalScale().x; }

    NotesWindow notes = BuildNotesWindow(Root());
};

TEST_F(NotesWindowTest, PictureAndTextFollowThePartsFound) {
    // One part shows in imgPart alone, two use both images, three show the full picture alone, and
    // with a fourth both are hidden again, as with none.
    const struct {
        int parts;
        const char* part;
        const char* full;
        const char* term;
    } stages[] = {{0, "-", "-", "History/noteclear"},
                  {1, "story_one", "-", "History/one"},
                  {2, "story_one", "story_two", "History/two"},
                  {3, "-", "story_full", "History/all"},
                  {4, "-", "-", "History/noteclear"}};
    for (const auto& [parts, part, full, term] : stages) {
        SCOPED_TRACE(parts);
        // Adds at most one part a round, since the history keeps those of the rounds before.
        Find(parts);
        Open();
        EXPECT_EQ(Shown("imgPart"), part);
        EXPECT_EQ(Shown("imgFull"), full);
        EXPECT_EQ(Text(), Localization::Translate(term));
        PressBack();
        RunSeconds(0.5);
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(NotesWindowTest, PictureZoomsOnATapAndOpensUnzoomed) {
    Find(3);
    Open();
    Click("btPicture");
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Zoom(), 1.5f);
    Click("btPicture");
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Zoom(), 1);

    // The full zoom is given 0.3 seconds above, so closing after 0.1 catches the picture part way.
    // The next showing must not carry on from there.
    Click("btPicture");
    RunSeconds(0.1);
    Click("Notes/pNote/btClose");
    RunSeconds(0.5);
    Open();
    EXPECT_FLOAT_EQ(Zoom(), 1) << "zoomed no more, and at once";
    // Runs on to see that no leftover of the interrupted zoom moves the picture later.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Zoom(), 1);
}

TEST_F(NotesWindowTest, TheZoomedPictureFitsTheScreenAndLeavesTheNoteToBeRead) {
    Find(3);
    Open();
    Click("btPicture");
    RunSeconds(0.3);
    ASSERT_FLOAT_EQ(Zoom(), 1.5f);
    SceneObject& picture = *notes.view.Object().Find("pNote/btPicture");
    const Rect screen = RectTransform::Of(notes.view.Object()).WorldBounds();
    // The picture's parts are checked one by one, as a child may reach beyond its parent's bounds.
    // Two opposite corners are enough for a rectangle.
    for (const RectTransform* part : picture.GetComponentsInChildren<RectTransform>()) {
        const Rect bounds = part->WorldBounds();
        EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max)) << part->Object().Path();
    }
    const Rect text = RectTransform::Of(*notes.view.Object().Find("pNote/txtStage")).WorldBounds();
    EXPECT_GE(text.min.y, RectTransform::Of(notes.view.Object()).WorldBounds().min.y);
    // World y grows upwards, so the top of the text must not rise above the bottom of the zoomed
    // picture.
    EXPECT_LE(text.max.y, RectTransform::Of(picture).WorldBounds().min.y) << "the note lies below the picture";
}

TEST_F(NotesWindowTest, BackKeySlidesThePanelOutBeforeTheWindowHides) {
    Open();
    TapAt(0.5f, 0.98f);
    EXPECT_EQ(TapsBehind(), 0);
    // Runs just two frames, so the checks that follow see the screen off the stack and the
    // backdrop off while the panel is still on its way out.
    PressBack();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(notes.view.IsVisible()) << "still sliding";
    EXPECT_FALSE(notes.view.Object().Find("imgBlur")->IsActiveSelf());
    RunSeconds(0.5);
    EXPECT_FALSE(notes.view.IsVisible());
    EXPECT_FLOAT_EQ(RectTransform::Of(*notes.view.Object().Find("pNote")).AnchoredPosition().x, NoteView::HiddenX);
}

TEST_F(NotesWindowTest, LooksFinishedInEveryLanguage) {
    LookInEveryLanguage("Empty", [this] { Open(); }, [this] { PressBack(); });
    // The history lasts through the whole test, so the looks go from the empty note to the whole
    // picture and could not run the other way.
    Find(2);
    LookInEveryLanguage("TwoParts", [this] { Open(); }, [this] { PressBack(); });
    Find(3);
    LookInEveryLanguage("Whole", [this] { Open(); }, [this] { PressBack(); });
}

}  // namespace
}  // namespace Purrbit::Testing
