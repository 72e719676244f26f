// Passes the engine's pause and quit on to those that are not components. It survives scene loads.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Quorvel {

class AppEventsListener final : public Component {
public:
    /// True on going to the background, false on coming back.
    Event<bool> ApplicationPause;
    Event<> ApplicationQuit;

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override { ApplicationPause.Raise(paused); }
    void OnApplicationQuit() override { ApplicationQuit.Raise(); }
};

}  // namespace Quorvel
