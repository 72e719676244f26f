// Where the definition database comes from.
#pragma once

#include "framework/core/async/progress_async.h"
#include "framework/db/db_context.h"
#include "platform/runtime/task.h"

namespace Quorvel {

class IContextBuilder {
public:
    virtual ~IContextBuilder() = default;

    /// The progress sink may be null; if not, it outlives the task.
    virtual Task<std::shared_ptr<const IDbContext>> BuildAsync(IProgressAsync<float>* progress) = 0;
};

}  // namespace Quorvel
