// The views that start-up shows before any scene of the game is loaded: the loading screen and the consent window.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/template.h"

namespace Purrbit::ShellViews {

/// The loading screen's canvas, with its `LoadingView`. It starts hidden.
Template LoadingView();
/// The object of the `GDPRModule`, with the empty canvas into which the window goes.
Template GDPRModule();
/// Registers the consent window's own template, "Views/GDPRView", which the module asks for by name.
void RegisterGDPRView();

}  // namespace Purrbit::ShellViews
