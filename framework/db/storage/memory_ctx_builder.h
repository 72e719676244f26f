// Builds the definition database from tables made in code.
#pragma once

#include "framework/db/context_builder.h"

namespace Quorvel {

class MemoryCtxBuilder final : public IContextBuilder {
public:
    explicit MemoryCtxBuilder(DbCollections collections) : _collections(std::move(collections)) {}

    /// The task is complete; a failure is raised by the call itself.
    Task<std::shared_ptr<const IDbContext>> BuildAsync(IProgressAsync<float>* progress) override;

private:
    DbCollections _collections;
};

}  // namespace Quorvel
