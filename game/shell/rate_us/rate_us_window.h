// What the rate-us window answers, and the class under which the screen manager knows it. The window's screen derives
// from `RateUsWindow`.
#pragma once

#include <memory>

#include "framework/ui/screens/ui_screen.h"
#include "game/shell/purrbit.h"

namespace Purrbit {

enum class RateUsResult {
    Cancelled,
    /// The player has tapped a star, whichever.
    Confirmed,
};

/// Copied on its way to the window, which answers in the shared result when it hides.
struct RateUsArgs {
    std::shared_ptr<RateUsResult> result = std::make_shared<RateUsResult>(RateUsResult::Cancelled);
};

using RateUsWindow = UIScreen<RateUsArgs>;

}  // namespace Purrbit
