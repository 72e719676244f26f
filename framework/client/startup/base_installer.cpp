/*
 * Holds the steps of the installers that do not depend on the template's type, so the template's
 * header needs neither the log nor the screen manager.
 */
#include "framework/client/startup/base_installer.h"

#include "framework/client/text/rich_tag.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "platform/runtime/log.h"
#include "platform/runtime/type_name.h"

namespace Quorvel::InstallerHelpers {

void LogStep(std::type_index installer, std::string_view step) {
    Log::Info("[{}] {}", RichTag::Colored(Color::White(), ShortTypeName(installer)), step);
}

void RegisterScreens(Container& container) {
    container.Resolve<IScreenManager>().Resolve(container);
}

}  // namespace Quorvel::InstallerHelpers
