// SIGTERM and SIGINT, which end a desktop game as the system ends a phone's app: the handler only notes the request,
// and the frame loop then quits as closing the window does, with a pause that saves.
#pragma once

namespace Platform::Termination {

/// Takes SIGTERM and SIGINT from now on, in place of any earlier handler, and forgets a request already noted.
void Catch();

/// Whether one of them has come since `Catch`.
bool IsRequested();

}  // namespace Platform::Termination
