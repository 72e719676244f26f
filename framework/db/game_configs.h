// The service through which the game reads its definition tables.
#pragma once

#include "framework/db/context_builder.h"
#include "platform/container/contracts.h"
#include "platform/runtime/cancellation.h"

namespace Quorvel {

/// A query before the data has been loaded raises `StateError`.
class IGameConfigs : public IDbContext {
public:
    /// Replaces the database, and with it every row. The progress sink may be null.
    virtual Task<> LoadDataAsync(IProgressAsync<float>* progress, CancellationToken token) = 0;
};

class GameConfigs final : public IGameConfigs, public Tracked {
public:
    using Interfaces = InterfaceList<IGameConfigs>;

    explicit GameConfigs(IContextBuilder& builder) : _builder(builder) {}

    Task<> LoadDataAsync(IProgressAsync<float>* progress, CancellationToken token) override;
    const DbCollections& AllTables() const override { return Context().AllTables(); }

    const IDbContext& Context() const;

private:
    IContextBuilder& _builder;
    std::shared_ptr<const IDbContext> _context;
};

}  // namespace Quorvel
