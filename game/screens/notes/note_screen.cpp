/*
 * Connects the notebook's window with the story's progress: each showing reads the count of found
 * parts anew.
 */
#include "game/screens/notes/note_screen.h"

#include "game/screens/notes/history_view.h"
#include "game/shell/history/history_model.h"

namespace Purrbit {

NoteScreen::NoteScreen(NoteView& view, HistoryView& historyView, IHistoryModel& historyModel)
    : _view(view), _historyView(historyView), _historyModel(historyModel) {
    _view.CloseClick.Subscribe(this, &NoteScreen::GoBack);
}

Task<> NoteScreen::ShowAsync() {
    // The page is filled before the window starts to show, so the slide already carries the
    // current stage.
    _historyView.ChangeHistory(_historyModel.HistoryItemsCount());
    return _view.ShowAsync(UIShowFlags::BringToFront);
}

Task<> NoteScreen::HideAsync() {
    return _view.HideAsync(UIHideFlags::None);
}

}  // namespace Purrbit
