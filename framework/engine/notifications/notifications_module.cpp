/*
 * Binds the Android service under its interfaces and hands back the same container, so that
 * install calls can be chained.
 */
#include "framework/engine/notifications/notifications_module.h"

#include "framework/engine/notifications/android_native_notifications_service.h"

namespace Quorvel {

Container& NotificationsModuleExtensions::InstallNotificationsModule(Container& container) {
    container.Bind<AndroidNativeNotificationsService>().AsInterfaces();
    return container;
}

}  // namespace Quorvel
