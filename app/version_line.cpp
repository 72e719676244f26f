#include "app/version_line.h"

#include "framework/engine/version/version_service.h"
#include "game/shell/purrbit.h"
#include "platform/assets/asset_folder.h"
#include "platform/device/device.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"

namespace Purrbit {

std::string VersionLine() {
    const SystemClock clock;
    Engine engine(clock, MakeSeededRandom(1));
    AssetFolder::Require();

    // The version falls back to "n/a" when it cannot be read; for this line that is a failure, not a version.
    std::string failure;
    const Connection onError = engine.GetLogger().Written.Subscribe([&failure](const LogEntry& entry) {
        if (entry.level >= LogLevel::Error) failure = entry.message;
    });
    const std::string version = Quorvel::VersionService::FullVersionString();
    if (!failure.empty()) throw ContentError(failure);
    return Device::ProductName() + " " + version;
}

}  // namespace Purrbit
