#include "game/scenes/windows/notes_window.h"

#include "game/scenes/kit/windows.h"
#include "game/screens/notes/history_view.h"
#include "game/screens/notes/note_view.h"
#include "game/screens/notes/picture_scale_component.h"
#include "platform/assets/sprites.h"

namespace Purrbit {
namespace {

/// The story's pictures are 852 by 652. Zoomed, the picture with its frame and tape still fits a screen 1080 wide.
constexpr Vector2 PictureSize{600, 460};
constexpr Vector2 FrameSize = PictureSize + Vector2(40);
/// The frame's foot: the picture grows upward from it when it zooms, and leaves the note under it to be read.
constexpr Vector2 PictureFoot{30, -60};

}  // namespace

NotesWindow BuildNotesWindow(SceneObject& parent) {
    SceneObject& canvas = Kit::AddCanvas(parent, "Notes", ViewOrder::Notes);
    UIBlurTexture& blur = Kit::AddBlurredBackdrop(canvas);

    SceneObject& note = Kit::AddGroup(canvas, "pNote", {0, -30}, {920, 1310});
    Kit::AddPicture(note, "ui_notebook", {}, {920, 1310});
    Button& close = Kit::AddRoundButton(note, "btClose", "icon_close", {-20, -20, Anchors::TopRight}, Kit::Face::Red);
    Kit::AddText(note, "Title", {.term = "Notes/Title", .at = {30, -110, Anchors::Top}, .box = {640, 80}, .size = 60});

    // The picture is a button that zooms it, with its frame and tape.
    SceneObject& picture = Kit::AddGroup(note, "Picture", {}, FrameSize);
    RectTransform::Of(picture).SetPivot({0.5f, 0});
    RectTransform::Of(picture).SetAnchoredPosition(PictureFoot);
    Kit::AddPicture(picture, "ui_inset", {}, FrameSize);
    // What is still missing of the picture shows as a faint question.
    Kit::AddText(picture, "Missing",
                 {.term = "", .at = {185, 0}, .box = {180, 240}, .size = 200, .ink = Kit::Ink::Faint})
        .SetText("?");
    SpriteImage& partImage = Kit::AddPicture(picture, "story_one", {}, PictureSize);
    partImage.Object().SetName("imgPart");
    SpriteImage& fullImage = Kit::AddPicture(picture, "story_full", {}, PictureSize);
    fullImage.Object().SetName("imgFull");
    Kit::AddPicture(picture, "ui_tape", {-220, 235}, 1.1f).Object().SetLocalRotation(12);
    Kit::AddPicture(picture, "ui_tape", {220, 235}, 1.1f).Object().SetLocalRotation(-12);
    Kit::AddPicture(picture, "icon_zoom", {-40, 40, Anchors::BottomRight}, 0.6f);
    auto& hit = picture.AddComponent<SpriteImage>(Sprite(), Color::Clear());
    hit.SetRaycastTarget(true);
    Button& btPicture = picture.AddComponent<Button>();
    picture.SetName("btPicture");
    auto& scale = picture.AddComponent<PictureScaleComponent>(
        PictureScaleComponent::References{.buttonRect = RectTransform::Of(picture)});

    // Between the page's margin and its right edge, just under the picture, so that the longest note keeps clear of
    // the page's foot.
    Label& text = Kit::AddText(note, "txtStage", {.at = {40, -320}, .box = {640, 400}, .size = 40});
    auto& history = note.AddComponent<HistoryView>({.onePart = Sprites::Get("story_one"),
                                                    .twoPart = Sprites::Get("story_two"),
                                                    .fullPart = Sprites::Get("story_full"),
                                                    .partImage = partImage,
                                                    .fullImage = fullImage,
                                                    .keyOnePart = "one",
                                                    .keyTwoPart = "two",
                                                    .keyAllImage = "all",
                                                    .infoImageText = text,
                                                    .pictureScale = scale,
                                                    .btPicture = btPicture});
    // The cross stays over the picture when it zooms.
    close.Object().SetSiblingIndex(static_cast<int>(note.Children().size()) - 1);
    // The panel waits off the screen until the view first slides it in.
    RectTransform::Of(note).SetAnchoredPosition({NoteView::HiddenX, -30});
    auto& view = canvas.AddComponent<NoteView>(
        {.btClose = close, .noteRectTransform = RectTransform::Of(note), .imgBlur = blur});
    return {view, history};
}

}  // namespace Purrbit
