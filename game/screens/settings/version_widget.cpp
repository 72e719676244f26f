/*
 * Fills the label once, when the component starts, with the full version after a prefix.
 */
#include "game/screens/settings/version_widget.h"

#include "framework/engine/version/version_service.h"
#include "platform/ui/graphics/label.h"

namespace Purrbit {

void VersionWidget::Start() {
    _references.versionText.SetText("Version: " + VersionService::FullVersionString());
}

}  // namespace Purrbit
