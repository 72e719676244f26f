// The notebook, which the main screen's note button opens: the story's picture and text as far as the player has
// found its parts on the planets.
#pragma once

#include "framework/ui/screens/ui_screen.h"
#include "game/screens/notes/note_view.h"

namespace Purrbit {

class HistoryView;
class IHistoryModel;

class NoteScreen final : public UIScreen<> {
public:
    NoteScreen(NoteView& view, HistoryView& historyView, IHistoryModel& historyModel);

    ScreenStyle Style() const override { return ScreenStyle::HandleAndroidBackButton; }

private:
    Task<> ShowAsync() override;
    Task<> HideAsync() override;

    NoteView& _view;
    HistoryView& _historyView;
    IHistoryModel& _historyModel;
};

}  // namespace Purrbit
