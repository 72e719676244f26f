// The home room's main menu: the play button, which leads back to the run, and the button that opens the
// customisation. It starts hidden.
#pragma once

#include <functional>
#include <vector>

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
}

namespace Purrbit {

class MainMenuView final : public Component {
public:
    struct References {
        Button& btPlay;
        Button& btCustomize;
    };

    /// Single handlers; the customise button hides the menu after its handler.
    std::function<void()> PlayClick;
    std::function<void()> CustomizeClick;

    explicit MainMenuView(References references) : _scene(references) {}

    void Show();
    void Hide();

private:
    void Awake() override;

    References _scene;
    std::vector<Connection> _connections;
};

}  // namespace Purrbit
