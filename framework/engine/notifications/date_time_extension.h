// The hours in which the player is left in peace. All times are local.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/runtime/date_time.h"

namespace Quorvel::DateTimeExtension {

/// From 23:00 to 07:59.
bool IsNight(DateTime time);
/// 09:00 of the same day, or from 10:00 on of the next.
DateTime ToMorningTime(DateTime time);

}  // namespace Quorvel::DateTimeExtension
