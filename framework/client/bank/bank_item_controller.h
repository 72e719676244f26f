// The bank over the offers' table. It has no state: the offers' times are the finance model's.
#pragma once

#include "framework/client/bank/i_bank_item_controller.h"
#include "platform/container/contracts.h"

namespace Quorvel {

// Forward declarations suffice, as the class holds only references to these types.
class IFinanceProcessor;
class IGameConfigs;
class IScreenManager;
class ITimeCheatPrevention;

class BankItemController final : public IBankItemController, public Tracked {
public:
    using Interfaces = InterfaceList<IBankItemController>;

    // Binds references and does nothing else, so the six services must outlive the controller and
    // a purchase still in progress.
    BankItemController(ITimeCheatPrevention& clock, IGameConfigs& configs, IFinanceProcessor& financeProcessor,
                       IFinanceModel& financeModel, ICoreModel& coreModel, IScreenManager& screens)
        : _clock(clock),
          _configs(configs),
          _financeProcessor(financeProcessor),
          _financeModel(financeModel),
          _coreModel(coreModel),
          _screens(screens) {}

    Sequence<const BankItemDefinition*> GetVisibleItems() override;

    bool CanView(const BankItemDefinition& item) const override;
    bool CanPurchase(const BankItemDefinition& item) const override;
    // Unlike the other overload, it visits all the filters even after one refuses, so that a timer
    // behind it is still read.
    bool CanPurchase(const BankItemDefinition& item, float& remainSec) const override;

    Task<> BuyItemAsync(const BankItemDefinition& item, PurchaseOptions options) override;
    Task<> ProcessRewardAsync(const BankItemDefinition& item) override;

private:
    using Question = bool (IViewFilter::*)(const ViewFilterCtx&) const;

    int64_t NowTicks() const;
    // The context refers to the two models but fixes the time at the moment of the call.
    ViewFilterCtx MakeContext(const BankItemDefinition& item) const;
    // Question selects CanDisplay or CanPurchase, so both checks share one treatment of null
    // filters and stop at the first refusal.
    bool AllFiltersAgree(const BankItemDefinition& item, Question question) const;
    Task<> ShowResultAsync(PurchaseOptions options, bool isSuccess);

    ITimeCheatPrevention& _clock;
    IGameConfigs& _configs;
    IFinanceProcessor& _financeProcessor;
    IFinanceModel& _financeModel;
    ICoreModel& _coreModel;
    IScreenManager& _screens;
};

}  // namespace Quorvel
