/*
 * Runs the subclass's Rebuild in the Present phase of each frame while enabled.
 */
#include "platform/ui/layout/layout_controller.h"

#include "platform/runtime/engine.h"

namespace Platform {

void LayoutController::OnEnable() {
    _everyFrame = Engine::Current().On(FramePhase::Present, [this] { Rebuild(); });
}

}  // namespace Platform
