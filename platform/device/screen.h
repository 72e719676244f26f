// The game's area of the window. Screen points are pixels from the area's bottom left corner, with y up.
#pragma once

#include "platform/runtime/event.h"
#include "platform/runtime/math.h"

namespace Platform::Screen {

/// The size in an engine that has no window.
inline const Vector2Int DefaultSize{540, 960};

Vector2Int Size();
int Width();
int Height();
/// Width over height.
float Aspect();
/// The part that no notch or system bar covers: on a desktop, all of it.
Rect SafeArea();

/// Pixels to the inch: that of a common monitor, unless the device has told better.
float Dpi();

/// The whole window in pixels, bars included.
Vector2Int WindowSize();
/// Where the area lies in the window, in whole pixels from the window's bottom left corner.
Rect Viewport();

/// The screen point at a fraction of the window, counted from its top left corner. In the bars it is outside the area.
Vector2 FromWindowFraction(Vector2 fraction);

/// Raised when the size or the viewport has changed.
Event<>& Changed();

/// Makes the area fill a window of that size, and fixes the aspect.
void SetSize(Vector2Int size);
/// Centres the largest area of the fixed aspect in a window that has been resized.
void FitInto(Vector2Int windowSize);
/// For a device with a notch. It holds until the size changes.
void SetSafeArea(Rect area);
void SetDpi(float dpi);

}  // namespace Platform::Screen
