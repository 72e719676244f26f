// The views of the notebook, on a canvas of its own: the sliding window and its page.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

class HistoryView;
class NoteView;

struct NotesWindow {
    NoteView& view;
    HistoryView& history;
};

NotesWindow BuildNotesWindow(SceneObject& parent);

}  // namespace Purrbit
