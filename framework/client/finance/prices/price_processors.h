// The processors of the framework's own prices. They have paid by the time they return.
#pragma once

#include "framework/client/finance/i_finance_model.h"
#include "framework/client/finance/prices/price_processor.h"
#include "framework/client/finance/prices/prices.h"
#include "framework/client/text/scientific_notation.h"

namespace Quorvel {

// Needs no model, since there is nothing to compare or deduct. The overrides are private because
// callers reach them through `IPriceProcessor`.
class FreePriceProcessor final : public PriceProcessor<FreePrice> {
    bool IsEnough(const FreePrice&) const override { return true; }
    Task<> ProcessAsync(FreePrice) override { return Tasks::Completed(); }
    std::string GetLabel(const FreePrice&, LabelOptions) const override { return {}; }
};

/// For a price that is an `amount` of its `Resource()`.
template <class T>
class ResourcePriceProcessor final : public PriceProcessor<T> {
public:
    // Keeps a reference, so the model must outlive the processor.
    explicit ResourcePriceProcessor(IFinanceModel& model) : _model(model) {}

private:
    // An exact amount suffices: a price of 150 passes with 150 held. A NaN price compares false
    // and is never enough.
    bool IsEnough(const T& price) const override { return price.amount <= _model.Get(price.Resource()); }

    // Deducts before it returns, without suspending. It relies on an earlier `IsEnough`: paying
    // 150 out of 100 would ask the model for -50.
    Task<> ProcessAsync(T price) override {
        _model.Change(price.Resource(), -price.amount, false);
        return Tasks::Completed();
    }

    std::string GetLabel(const T& price, LabelOptions) const override {
        return ScientificNotation::ToShortString(price.amount);
    }

    IFinanceModel& _model;
};

using SoftCurrencyPriceProcessor = ResourcePriceProcessor<SoftCurrencyPrice>;
using HardCurrencyPriceProcessor = ResourcePriceProcessor<HardCurrencyPrice>;
using GameResourcePriceProcessor = ResourcePriceProcessor<GameResourcePrice>;

}  // namespace Quorvel
