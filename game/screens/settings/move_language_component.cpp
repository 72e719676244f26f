/*
 * Swaps the language's name with two labels: the duplicate brings the new name in while the
 * current one leaves, and at the end they trade back.
 */
#include "game/screens/settings/move_language_component.h"

#include "platform/ui/graphics/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace Purrbit {

void MoveLanguageComponent::SetLanguageMove(std::string name, bool side) {
    _references.txtDublicate.SetText(name);
    _languageText = std::move(name);
    SetMainPos(side);
    TextMove();
}

void MoveLanguageComponent::SetCurrentLanguage(std::string name) {
    _references.txtCurrent.SetText(std::move(name));
}

void MoveLanguageComponent::SetMainPos(bool side) {
    _mainPosition = side ? _references.anchoredPosition : -_references.anchoredPosition;
}

void MoveLanguageComponent::TextMove() {
    _isMove = true;
    const auto to = static_cast<float>(_mainPosition);
    const float duration = _references.animationDuration;
    // With `side` true and a distance of 400, the current label goes from 0 to 400 and the
    // duplicate from -400 to 0.
    Tweens::AnchoredMoveX(_references.rtmCurrent, to, duration).SetUnscaled().OnComplete(this, [this] {
        EndAnimation();
    });
    Tweens::AnchoredMoveX(_references.rtmDublicate, 0.0f, duration).From(-to).SetUnscaled();
}

void MoveLanguageComponent::EndAnimation() {
    // The current label takes over the new name at the centre, where the duplicate has just
    // arrived, and the duplicate is parked aside.
    _references.txtCurrent.SetText(_languageText);
    _references.rtmCurrent.SetAnchoredPosition({0, 0});
    _references.rtmDublicate.SetAnchoredPosition({static_cast<float>(_mainPosition), 0});
    OnEndAnimation.Raise();
    _isMove = false;
}

}  // namespace Purrbit
