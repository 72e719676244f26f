// Takes reports of progress, and may keep the reporter waiting while it shows them.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Quorvel {

template <class T>
class IProgressAsync {
public:
    virtual ~IProgressAsync() = default;

    virtual Task<> ReportAsync(T value, CancellationToken token) = 0;
};

}  // namespace Quorvel
