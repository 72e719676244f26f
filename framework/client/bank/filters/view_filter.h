// A rule for when an offer is listed and when it can be bought.
#pragma once

#include <cstdint>

#include "framework/db/db_entity_id.h"

namespace Quorvel {

class ICoreModel;
class IFinanceModel;

/// What a filter may consult. One is made for every check.
struct ViewFilterCtx {
    bool inBankWindow;
    /// By the trusted clock.
    int64_t utcNowTicks;
    /// The offer's id.
    DbEntityId modelId;
    const IFinanceModel& financeModel;
    const ICoreModel& coreModel;
};

class IViewFilter {
public:
    virtual ~IViewFilter() = default;

    virtual bool CanDisplay(const ViewFilterCtx& ctx) const = 0;
    virtual bool CanPurchase(const ViewFilterCtx& ctx) const = 0;
};

/// A filter with a timer.
class IViewFilterHasDuration : public IViewFilter {
public:
    virtual float DurationSec() const = 0;
    /// Never below 0.
    virtual float GetRemainingSec(const ViewFilterCtx& ctx) const = 0;
};

}  // namespace Quorvel
