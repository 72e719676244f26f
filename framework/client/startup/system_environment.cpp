/*
 * Applies the engine's settings in one pass, and turns the tweens' warnings into errors through a
 * hook.
 */
#include "framework/client/startup/system_environment.h"

#include "framework/engine/version/version_service.h"
#include "platform/runtime/engine.h"
#include "platform/tween/tween_scheduler.h"

namespace Quorvel::SystemEnvironment {
namespace {

constexpr int TargetFrameRate = 60;
constexpr TweenScheduler::Census TweenCapacity{.tweens = 200, .sequences = 125};

}  // namespace

void Initialize() {
    VersionService::Initialize(false);
    Engine::Current().SetTargetFrameRate(TargetFrameRate);

    auto& tweens = Engine::Instance<TweenScheduler>();
    tweens.SetLogHook(OnWillTweenLog);
    tweens.SetCapacity(TweenCapacity);

    // Set last, so the steps above still log under the previous filter.
    Engine::Current().GetLogger().SetFilter(LogLevel::Warning);
}

bool OnWillTweenLog(LogLevel level, const std::string& message) {
    // Other levels are left to the tweens. For a warning, the false below keeps it from being
    // logged twice.
    if (level != LogLevel::Warning) return true;
    Log::Error(message);
    return false;
}

}  // namespace Quorvel::SystemEnvironment
