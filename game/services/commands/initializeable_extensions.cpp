/*
 * Connects handlers to a service's next outcome, and builds the start-up step from an
 * `InitializeCommand` run under the limits of `TryExecuteAsync`.
 */
#include "game/services/commands/initializeable_extensions.h"

#include "game/services/commands/command_extensions.h"
#include "game/services/commands/initialize_command.h"
#include "game/services/subscribe_once.h"
#include "platform/runtime/log.h"

namespace Purrbit::InitializeableExtensions {
namespace {

// A service that never answers holds up its step for 3 times 5, or 15, real seconds.
constexpr AttemptLimits ServiceStart{.attempts = 3, .secondsEach = 5};

}  // namespace

CommandPtr<bool> ToCommand(IInitializeable& target) {
    return std::make_shared<InitializeCommand>(target);
}

IInitializeable& OnInitialized(IInitializeable& target, std::function<void(bool)> handler) {
    SubscribeOnce(target.Initialized, std::move(handler));
    return target;
}

void Initialize(IInitializeable& target, std::function<void(bool)> handler) {
    // The handler is subscribed before the start, so it also hears an outcome raised within
    // `Initialize`.
    if (!target.IsInitialized()) return OnInitialized(target, std::move(handler)).Initialize();
    if (handler) handler(true);
}

Task<bool> StartServiceAsync(IInitializeable& service, std::string name, CancellationToken token) {
    Log::Info(name);
    // The attempts share one command, so a late answer to an attempt that timed out settles the
    // one now waiting.
    const bool started = co_await CommandExtensions::TryExecuteAsync(ToCommand(service), ServiceStart, token);
    if (!started) {
        Log::Warning("{} did not start in {} attempts of {} seconds; the game goes on without it.", name,
                     ServiceStart.attempts, ServiceStart.secondsEach);
    }
    co_return started;
}

}  // namespace Purrbit::InitializeableExtensions
