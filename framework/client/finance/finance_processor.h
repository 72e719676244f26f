// The finance processor of the project's container. It outlives the processors of scenes.
#pragma once

#include <vector>

#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/prices/price_processor.h"
#include "framework/client/finance/rewards/reward_processor.h"
#include "framework/client/startup/async_initializable.h"

namespace Quorvel {

class FinanceProcessor final : public IFinanceProcessor,
                               public IAsyncInitializable,
                               public IDisposable,
                               public Tracked {
public:
    using Interfaces = InterfaceList<IFinanceProcessor, IAsyncInitializable>;

    // The model is held by reference and must outlive this object.
    explicit FinanceProcessor(IFinanceModel& model) : _model(model) {}

    // Adds to what earlier calls found, so it can run once for each container. A type that already
    // has a live processor keeps it.
    void LateResolve(Container& container) override;
    /// Initialises, side by side, the processors that are registered by now.
    Task<> InitializeAsync(CancellationToken token) override;
    // Disposes the processors that are still alive; the model is left alone.
    void Dispose() override;

    void AddResourceChanged(const GameResourceId& id, const Tracked* owner, ResourceChangedHandler handler) override;
    void RemoveResourceChanged(const GameResourceId& id, const Tracked* owner) override;

    // Throws for a null price, and for one whose type has no processor.
    bool IsEnough(PriceRef price) const override;
    std::string GetLabel(PriceRef price, LabelOptions options) const override;
    // Empty for a pack, which is not sent to a processor.
    std::string GetLabel(RewardRef reward, LabelOptions options) const override;

    Task<> ProcessAsync(PriceRef price) override;
    Task<> ProcessAsync(RewardRef reward) override;

private:
    IPriceProcessor& GetProcessor(const PriceRef& price) const;
    IRewardProcessor& GetProcessor(const RewardRef& reward) const;
    /// Those of prices first.
    std::vector<KindProcessor*> LiveProcessors() const;

    IFinanceModel& _model;
    // Handles, not owners: a processor may be destroyed before this object, and its handle then
    // tests false.
    std::vector<Handle<IPriceProcessor>> _priceProcessors;
    std::vector<Handle<IRewardProcessor>> _rewardProcessors;
};

}  // namespace Quorvel
