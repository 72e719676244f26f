/*
 * Lets one tap per reset through, lights the stars in a routine and reports the count at its end.
 */
#include "game/screens/rate_us/star_system_widget.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/sprite_image.h"

namespace Purrbit {

void StarSystemWidget::ResetStars() {
    _firstOpen = true;
    _color.a = _references.alphaValue;
    for (SpriteImage* star : _references.imgStars) star->SetColor(_color);
}

void StarSystemWidget::Awake() {
    for (int index = 0; index < static_cast<int>(_references.btStars.size()); ++index) {
        // The index is captured by value, as the loop's variable is gone by the time of a tap.
        _references.btStars[index]->Clicked.Subscribe(this, [this, index] { OnStarClick(index); });
    }
}

void StarSystemWidget::OnStarClick(int index) {
    if (!_firstOpen) return;
    _firstOpen = false;
    StartRoutine(StarAnimation(index + 1));
}

Routine StarSystemWidget::StarAnimation(int stars) {
    // For three stars the answer comes after 3 × 0.15 + 0.25 = 0.7 seconds.
    _color.a = 1;
    for (int index = 0; index < stars; ++index) {
        _references.imgStars.at(index)->SetColor(_color);
        co_yield Wait::RealSeconds(StarDelay);
    }
    co_yield Wait::RealSeconds(AnswerDelay);
    StarClick.Raise(stars);
}

}  // namespace Purrbit
