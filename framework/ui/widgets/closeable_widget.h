// The buttons that close a window, which can be switched off together.
#pragma once

#include <string_view>
#include <vector>

#include "framework/core/quorvel.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
}

namespace Quorvel {

class CloseableWidget final : public Component {
public:
    /// A missing entry is logged and skipped.
    struct References {
        std::vector<Handle<Button>> closeButtons;
        /// Active only while closing is enabled.
        std::vector<Handle<SceneObject>> closeButtonsToHide;
    };

    Event<> CloseClick;

    explicit CloseableWidget(References references) : _references(std::move(references)) {}

    bool CloseEnabled() const { return _closeEnabled; }
    void SetCloseEnabled(bool enabled);

    /// Raises `CloseClick`, if closing is enabled.
    void DoCloseClick();

private:
    void Awake() override;
    void UpdateState();
    void ReportMissing(std::string_view list) const;

    References _references;
    bool _closeEnabled = true;
};

}  // namespace Quorvel
