// The widget factory over the templates that the offers name, which it loads at start-up.
#pragma once

#include "framework/client/bank/ui/i_bank_item_view_factory.h"
#include "framework/client/startup/async_initializable.h"
#include "framework/core/text/unicode.h"
#include "platform/scene/template.h"

namespace Quorvel {

class IAssetProvider;
class IFinanceProcessor;
class IGameConfigs;

class BankItemViewFactory final : public IBankItemViewFactory, public IAsyncInitializable, public Tracked {
public:
    using Interfaces = InterfaceList<IBankItemViewFactory, IAsyncInitializable>;

    BankItemViewFactory(IAssetProvider& assetProvider, IGameConfigs& configs, IFinanceProcessor& financeProcessor)
        : _assetProvider(assetProvider), _configs(configs), _financeProcessor(financeProcessor) {}

    /// After the tables have loaded. Fails for a template that is missing or has no widget on its root.
    Task<> InitializeAsync(CancellationToken token) override;

    BankItemWidget* CreateView(const BankItemDefinition& item, SceneObject& parent) override;
    void DestroyView(const Handle<BankItemWidget>& widget) override;

private:
    const Template& TemplateOf(const BankItemDefinition& item) const;

    IAssetProvider& _assetProvider;
    IGameConfigs& _configs;
    IFinanceProcessor& _financeProcessor;
    /// By view id.
    IgnoreCaseMap<Template> _templates;
};

}  // namespace Quorvel
