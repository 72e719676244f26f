// The card of the item chosen in the customisation menu: its title, icon and price, the mark of the item in the room,
// and one main button that buys, places or shows the item as placed.
#pragma once

#include <functional>
#include <string>

#include "framework/ui/views/ui_view.h"
#include "game/shell/purrbit.h"
#include "platform/render/sprite.h"
#include "platform/runtime/event.h"
#include "platform/runtime/math.h"

namespace Platform {
class Animator;
class Button;
class Label;
class LocalizedText;
class SpriteImage;
}  // namespace Platform

namespace Purrbit {

class CustomizeTooltipView final : public UIView {
public:
    struct References {
        /// Pops the card in whenever it shows.
        Animator& animPanel;
        SceneObject& price;
        SceneObject& checkMark;
        SpriteImage& imMain;
        SpriteImage& imButton;
        Label& txtPrice;
        /// The title, in the language of the moment.
        LocalizedText& txtLabel;
        Label& txtMainButton;
        Button& btBuy;
        Color buyColor;
        Color useColor;
        Color usedColor;
    };

    /// A single handler, which may set another in its place while it runs.
    std::function<void()> OnClick;

    explicit CustomizeTooltipView(References references) : _scene(references) {}

    Color BuyColor() const { return _scene.buyColor; }
    Color UseColor() const { return _scene.useColor; }
    Color UsedColor() const { return _scene.usedColor; }

    /// The title: the translation of that term, which follows a change of language.
    void SetLabel(std::string term);
    void SetSprite(Sprite sprite);
    void HidePrice();
    void SetPrice(std::string text);
    void SetCheckMark(bool on);
    void SetButtonInteractable(bool on);
    void SetMainButton(std::string text, Color color);

private:
    void InitializeView() override;
    Task<> ShowViewAsync(bool instant) override;
    Task<> HideViewAsync(bool instant) override;

    References _scene;
    Connection _click;
};

}  // namespace Purrbit
