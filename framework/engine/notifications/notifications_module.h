// The notifications' share of the start-up, which the game's root installer calls.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/container/container.h"

namespace Quorvel::NotificationsModuleExtensions {

/// Binds `INativeNotificationsService` to the device's schedule, and returns the container.
Container& InstallNotificationsModule(Container& container);

}  // namespace Quorvel::NotificationsModuleExtensions
