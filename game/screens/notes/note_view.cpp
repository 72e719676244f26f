/*
 * Slides the notebook's panel between `HiddenX` and 0 and passes its close button on as an event.
 * Both slides are awaited, so the show and hide tasks last as long as the movement.
 */
#include "game/screens/notes/note_view.h"

#include "framework/ui/effects/ui_blur_texture.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace Purrbit {

void NoteView::InitializeView() {
    _references.btClose.Clicked.Subscribe(this, [this] { CloseClick.Raise(); });
}

Task<> NoteView::ShowViewAsync(bool) {
    // The backdrop is taken before the view's object is activated, which keeps the panel out of
    // it.
    _references.imgBlur.BlurScreen();
    Object().SetActive(true);
    co_await Tweens::AnchoredMoveX(_references.noteRectTransform, 0.0f, _references.openTime)
        .From(HiddenX)
        .SetEase(_references.noteMoveEasing)
        .SetUnscaled();
}

Task<> NoteView::HideViewAsync(bool) {
    _references.imgBlur.Object().SetActive(false);
    co_await Tweens::AnchoredMoveX(_references.noteRectTransform, HiddenX, _references.closeTime)
        .From(0.0f)
        .SetEase(_references.noteMoveEasing)
        .SetUnscaled();
}

}  // namespace Purrbit
