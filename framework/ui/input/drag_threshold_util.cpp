/*
 * Scales the input system's drag threshold in proportion to the screen's density.
 */
#include "framework/ui/input/drag_threshold_util.h"

#include "platform/device/screen.h"
#include "platform/runtime/log.h"
#include "platform/ui/input/ui_input.h"

namespace Quorvel {

void DragThresholdUtil::Start() {
    const int threshold = UiInput::DragThreshold();
    const auto scaled = static_cast<int>(Screen::Dpi() * static_cast<float>(threshold) / _mediumDpi);
    // With a threshold of 10 and a medium of 160, 320 dpi gives 20; 80 dpi gives 5, so 10 stays.
    UiInput::SetDragThreshold(std::max(threshold, scaled));
    Log::Info(">>> Pixel drag threshold: {}", UiInput::DragThreshold());
}

}  // namespace Quorvel
