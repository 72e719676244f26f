/*
 * Loads the templates that offers name, then builds and recycles pooled widgets from them.
 * InitializeAsync must fill the template table first; CreateView reads it, and throws for a view
 * id that was not loaded.
 */
#include "framework/client/bank/ui/bank_item_view_factory.h"

#include "framework/assets/asset_provider.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/db/game_configs.h"
#include "framework/engine/pool/object_pool_extensions.h"
#include "framework/engine/scene/scene_object_extensions.h"

namespace Quorvel {

Task<> BankItemViewFactory::InitializeAsync(CancellationToken token) {
    for (const BankItemDefinition& item : _configs.All<BankItemDefinition>()) {
        // Offers that share a view id load it once, whatever its letter case.
        if (item.viewId.empty() || _templates.contains(item.viewId)) continue;

        const auto source = co_await _assetProvider.LoadAsync<Template>(item.viewId, CatalogCategory::Persistent);
        token.ThrowIfCancelled();
        // Called for its check alone; a template without the widget fails here and not when an
        // offer is first shown.
        SceneObjectExtensions::GetExistingComponent<BankItemWidget>(source->Prototype());
        _templates.emplace(item.viewId, *source);
    }
}

BankItemWidget* BankItemViewFactory::CreateView(const BankItemDefinition& item, SceneObject& parent) {
    if (item.viewId.empty()) return nullptr;

    // All that can fail comes first, so that a faulty offer leaves no widget behind.
    const Template& source = TemplateOf(item);
    const std::string price = _financeProcessor.GetLabel(item.price, LabelOptions::None);
    // A label of "150" is shown as "x150".
    const std::string amount = "x" + _financeProcessor.GetLabel(item.reward, LabelOptions::None);
    const std::string& iconName = item.reward->ViewId();

    auto& widget = ObjectPoolExtensions::Spawn<BankItemWidget>(source, &parent);
    widget.SetPriceValue(price);
    // An empty name means no icon and skips the provider, so no sprite is looked up under it.
    widget.SetIcon(iconName.empty() ? Sprite() : _assetProvider.GetSprite(iconName));
    widget.SetAmount(amount);
    // Moves the widget behind its siblings, so that widgets under one parent follow the order of
    // the CreateView calls.
    widget.Object().SetAsLastSibling();
    return &widget;
}

void BankItemViewFactory::DestroyView(const Handle<BankItemWidget>& widget) {
    if (widget) ObjectPoolExtensions::Recycle(widget);
}

const Template& BankItemViewFactory::TemplateOf(const BankItemDefinition& item) const {
    const auto found = _templates.find(item.viewId);
    if (found == _templates.end())
        throw ContentError(fmt::format("View '{}' not found for bankItem {}", item.viewId, item.ToString()));
    return found->second;
}

}  // namespace Quorvel
