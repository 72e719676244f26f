// The language's name between the arrows: the shown label slides out to one side as the incoming one slides in from
// the other, in real time. `IsMove` is true meanwhile.
#pragma once

#include <string>

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
class RectTransform;
}  // namespace Platform

namespace Purrbit {

class MoveLanguageComponent final : public Component {
public:
    struct References {
        /// How far the labels travel, in canvas units.
        int anchoredPosition = 400;
        float animationDuration = 0.3f;
        RectTransform& rtmCurrent;
        Label& txtCurrent;
        RectTransform& rtmDublicate;
        Label& txtDublicate;
    };

    Event<> OnEndAnimation;

    explicit MoveLanguageComponent(References references) : _references(references) {}

    bool IsMove() const { return _isMove; }

    /// With `side` true the shown label leaves to the right, and the new one comes in from the left.
    void SetLanguageMove(std::string name, bool side);
    void SetCurrentLanguage(std::string name);
    void SetMainPos(bool side);

private:
    void TextMove();
    void EndAnimation();

    References _references;
    bool _isMove = false;
    int _mainPosition = 0;
    std::string _languageText;
};

}  // namespace Purrbit
