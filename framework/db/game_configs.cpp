/*
 * Keeps the database that the builder makes, and swaps it only after a build has succeeded.
 */
#include "framework/db/game_configs.h"

namespace Quorvel {

Task<> GameConfigs::LoadDataAsync(IProgressAsync<float>* progress, CancellationToken) {
    _context = co_await _builder.BuildAsync(progress);
}

const IDbContext& GameConfigs::Context() const {
    if (!_context) throw StateError("The definition tables have not been loaded.");
    return *_context;
}

}  // namespace Quorvel
