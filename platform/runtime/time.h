// Frame time and device time, in seconds unless a type says otherwise.
#pragma once

#include <cstdint>

#include "platform/runtime/date_time.h"

namespace Platform::Time {

/// The length of this frame, scaled. A change of the scale shows from the next frame on.
float Delta();
float UnscaledDelta();

/// The sum of all frames' `Delta`.
double Now();
/// The sum of all frames' `UnscaledDelta`.
double UnscaledNow();
/// Since the engine started, read from the clock at this very moment. Stalls count in full.
double Real();

float Scale();
void SetScale(float scale);

/// The number of the running frame, from 1; between frames, that of the last one.
int64_t Frame();

DateTime UtcNow();
DateTime LocalNow();
DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);
TimeSpan SinceBoot();

}  // namespace Platform::Time
