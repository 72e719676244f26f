// Builds the definition database from the JSON tables of the asset catalog.
#pragma once

#include "framework/db/context_builder.h"
#include "platform/container/contracts.h"

namespace Platform {
struct TextAsset;
}

namespace Quorvel {

class IAssetProvider;

class JsonCtxBuilder final : public IContextBuilder, public Tracked {
public:
    using Interfaces = InterfaceList<IContextBuilder>;

    explicit JsonCtxBuilder(IAssetProvider& assetProvider) : _assetProvider(assetProvider) {}

    Task<std::shared_ptr<const IDbContext>> BuildAsync(IProgressAsync<float>* progress) override;

    static std::shared_ptr<const IDbCollection> LoadCollection(const TextAsset& storage);

private:
    IAssetProvider& _assetProvider;
};

}  // namespace Quorvel
