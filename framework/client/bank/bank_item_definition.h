// One offer of the bank, as a row of its definition table: a price, a reward, and when the two may be exchanged.
#pragma once

#include <memory>
#include <vector>

#include "framework/client/bank/bank_category.h"
#include "framework/client/bank/filters/view_filter.h"
#include "framework/client/finance/prices/price.h"
#include "framework/client/finance/rewards/reward.h"
#include "framework/db/db_entity.h"

namespace Quorvel {

using ViewFilters = std::vector<std::shared_ptr<IViewFilter>>;

struct BankItemDefinition final : IDbEntity {
    DbEntityId id;
    /// All must agree. Without any, the offer is always listed and can always be bought.
    ViewFilters viewFilters;
    /// The name of its widget's template; empty for an offer without a widget.
    std::string viewId;
    std::shared_ptr<IPrice> price;
    std::shared_ptr<IReward> reward;
    BankCategory categoryId;
    /// Both are localisation terms.
    std::string titleTerm;
    std::string description;

    BankItemDefinition() = default;
    /// No filters become one `AlwaysDisplayViewFilter`.
    BankItemDefinition(DbEntityId itemId, BankCategory category, std::shared_ptr<IReward> itemReward,
                       std::shared_ptr<IPrice> itemPrice, ViewFilters filters, std::string view, std::string title,
                       std::string descriptionTerm);

    const DbEntityId& Id() const override { return id; }
    /// "1001 SoftCurrencyReward=150"
    std::string ToString() const;
};

}  // namespace Quorvel
