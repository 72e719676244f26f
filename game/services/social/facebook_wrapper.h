// Starts the social kit, and passes the link through which the game was installed or opened to the project's
// `IDeepLinkReporter`s.
#pragma once

#include "game/services/commands/initializeable.h"
#include "game/services/main_thread/behaviour_instance.h"

namespace Purrbit {

class FacebookWrapper final : public BehaviourInstance, public IInitializeable {
public:
    /// The preference that is true, or absent, until the installation's link has been asked for.
    static constexpr const char* FacebookFirstLaunch = "IsFacebookFirstLaunch";

    static FacebookWrapper& Instance();

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;

private:
    void OnKitAnswered();

    bool _isInitialized = false;
};

}  // namespace Purrbit
