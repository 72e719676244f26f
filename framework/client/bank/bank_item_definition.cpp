/*
 * Builds an offer from a table row's values and formats it for logs and errors.
 */
#include "framework/client/bank/bank_item_definition.h"

#include "framework/client/bank/filters/condition_view_filters.h"

namespace Quorvel {

BankItemDefinition::BankItemDefinition(DbEntityId itemId, BankCategory category, std::shared_ptr<IReward> itemReward,
                                       std::shared_ptr<IPrice> itemPrice, ViewFilters filters, std::string view,
                                       std::string title, std::string descriptionTerm)
    : id(std::move(itemId)),
      viewFilters(std::move(filters)),
      viewId(std::move(view)),
      price(std::move(itemPrice)),
      reward(std::move(itemReward)),
      categoryId(std::move(category)),
      titleTerm(std::move(title)),
      description(std::move(descriptionTerm)) {
    // Tests the member, because the parameter has already been moved from.
    if (viewFilters.empty()) viewFilters.push_back(std::make_shared<AlwaysDisplayViewFilter>());
}

std::string BankItemDefinition::ToString() const {
    // Without a reward the id keeps a trailing space: id 1001 gives "1001 ".
    return fmt::format("{} {}", id, reward ? reward->ToString() : "");
}

}  // namespace Quorvel
