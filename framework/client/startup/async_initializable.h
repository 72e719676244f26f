// A service whose set-up takes time, and is run by the start-up queue. It must be `Tracked`.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Quorvel {

class IAsyncInitializable {
public:
    virtual ~IAsyncInitializable() = default;

    virtual Task<> InitializeAsync(CancellationToken token) = 0;
};

}  // namespace Quorvel
