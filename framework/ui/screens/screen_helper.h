// The state flow that all screens share. A request waits until the screen has settled, does nothing when the screen is
// where it should be, and puts the state back when its step fails. A flow ends, cancelled, with its screen.
#pragma once

#include <functional>

#include "framework/ui/screens/screen_contracts.h"

namespace Quorvel {

class IUIScreenWithState {
public:
    virtual ~IUIScreenWithState() = default;

    virtual ScreenState State() const = 0;
    virtual void SetState(ScreenState state) = 0;
};

namespace ScreenHelper {

Task<> ShowScreenAsync(IUIScreenWithState& screen, std::function<Task<>()> show);
Task<> HideScreenAsync(IUIScreenWithState& screen, std::function<Task<>()> hide);

}  // namespace ScreenHelper
}  // namespace Quorvel
