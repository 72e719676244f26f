/*
 * Makes a new database from the same tables at each call, and reports no progress.
 */
#include "framework/db/storage/memory_ctx_builder.h"

#include "platform/runtime/tasks.h"

namespace Quorvel {

Task<std::shared_ptr<const IDbContext>> MemoryCtxBuilder::BuildAsync(IProgressAsync<float>*) {
    return Tasks::FromResult<std::shared_ptr<const IDbContext>>(std::make_shared<DbContext>(_collections));
}

}  // namespace Quorvel
