// What the message window shows: a text, a button under it and a blurred backdrop. It starts hidden.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/views/ui_view.h"
#include "game/shell/purrbit.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Quorvel {
class UIBlurTexture;
}

namespace Purrbit {

class CommonWindowView final : public UIView {
public:
    struct References {
        /// Each closes the window: the cross and the button under the text. A missing entry is skipped.
        std::vector<Handle<Button>> btClose;
        Label& textArea;
        Label& txtButton;
        UIBlurTexture& imgBlur;
    };

    Event<> CloseClick;

    explicit CommonWindowView(References references) : _references(std::move(references)) {}

    void SetTextValues(std::string text, std::string buttonText);
    /// Takes the picture of all that lies behind the window.
    void BlurScreen();

private:
    void InitializeView() override;

    References _references;
};

}  // namespace Purrbit
