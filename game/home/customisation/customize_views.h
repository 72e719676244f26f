// The views of the customisation menu's tab bar and item list: one tab per item group, and one button per purchasable
// item of the chosen group, each with the dot that marks an item newly within reach.
#pragma once

#include <functional>
#include <vector>

#include "framework/ui/views/ui_view.h"
#include "game/shell/purrbit.h"
#include "platform/render/sprite.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace Platform {
class Animator;
class Button;
class Label;
class SpriteImage;
class Toggle;
}  // namespace Platform

namespace Purrbit {

/// A tab of the bar. Every change of its toggle, on or off, is a click.
class ButtonCustomizeView final : public Component {
public:
    struct References {
        Toggle& toggle;
        SceneObject& newIndicator;
        SpriteImage& imMain;
    };

    /// A single handler.
    std::function<void()> OnClick;

    explicit ButtonCustomizeView(References references) : _scene(references) {}

    void SetNewIndicator(bool on);
    void SetIcon(Sprite sprite);
    void Show();
    void Hide();
    /// Without a click.
    void SetIsOn(bool on);

private:
    void Awake() override;

    References _scene;
    Connection _changed;
};

class CustomizeTabBarView final : public Component {
public:
    struct References {
        Button& btBack;
        /// Makes one tab, a `ButtonCustomizeView`, under the bar.
        Template buttonTemplate;
    };

    /// A single handler.
    std::function<void()> OnBackClick;

    explicit CustomizeTabBarView(References references) : _scene(std::move(references)) {}

    const Template& ButtonTemplate() const { return _scene.buttonTemplate; }

    void Show();
    void Hide();

private:
    void Awake() override;

    References _scene;
    Connection _back;
};

/// An item of the list, which the object pool hands out and takes back.
class CustomizeMenuItemView final : public Component {
public:
    struct References {
        Toggle& toggle;
        SceneObject& checkMark;
        SceneObject& newIndicator;
        SceneObject& price;
        SpriteImage& imMain;
        Label& txtPrice;
    };

    /// A single handler, which the list sets anew whenever it reuses the button.
    std::function<void()> OnClick;

    explicit CustomizeMenuItemView(References references) : _scene(references) {}

    void SetNewIndicator(bool on);
    void SetSprite(Sprite sprite);
    void SetCheckMark(bool on);
    void HidePrice();
    void SetPrice(std::string text);
    void SetIsOn(bool on);

private:
    void Awake() override;

    References _scene;
    Connection _changed;
};

class CustomizeMenuView final : public UIView {
public:
    struct References {
        /// Makes one item button, a `CustomizeMenuItemView`.
        Template itemTemplate;
        SceneObject& containerTransform;
        /// Brings the list in whenever it shows.
        Animator& animator;
    };

    explicit CustomizeMenuView(References references) : _scene(std::move(references)) {}

    const Template& ItemTemplate() const { return _scene.itemTemplate; }
    SceneObject& ContainerTransform() const { return _scene.containerTransform; }

private:
    void InitializeView() override {}
    Task<> ShowViewAsync(bool instant) override;

    References _scene;
};

}  // namespace Purrbit
