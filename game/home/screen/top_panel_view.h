// The home room's top panel: the fish count with its button to the bank, and the settings button. It starts hidden.
#pragma once

#include <functional>
#include <vector>

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Purrbit {

class TopPanelView final : public Component {
public:
    struct References {
        Button& btSettings;
        Button& btAddSoft;
        Label& txtSoftCount;
    };

    /// Single handlers.
    std::function<void()> SettingsClick;
    std::function<void()> BuyFishClick;

    explicit TopPanelView(References references) : _scene(references) {}

    void Show();
    void Hide();
    /// Shows the whole fish, without decimals.
    void SetSoftCountText(double count);

private:
    void Awake() override;

    References _scene;
    std::vector<Connection> _connections;
};

}  // namespace Purrbit
