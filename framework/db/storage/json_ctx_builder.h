// Builds the definition database from the JSON tables of the asset catalog.
#pragma once

#include "framework/assets/asset_provider.h"
#include "framework/db/context_builder.h"
#include "platform/assets/text_asset.h"

namespace Quorvel {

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
