/*
 * Registers the offer type and its filters with a module, under the names that tables use. The
 * declarations tie name strings to C++ types and fields, and mark for import the constructors that
 * take values. The strings are independent of the C++ identifiers, so renaming a field in code
 * does not rename it for the tables.
 */
#include "framework/client/bank/bank_types.h"

#include "framework/client/bank/bank_item_definition.h"
#include "framework/client/bank/filters/condition_view_filters.h"
#include "framework/client/bank/filters/timed_view_filters.h"
#include "framework/core/reflection/module.h"
#include "framework/data_import/import_attributes.h"

namespace Quorvel {
namespace {

constexpr DataImportConstructorAttribute ForImport;

// Returns the builder so that a caller can chain fields and a constructor; a filter without values
// needs neither.
template <class T>
ClassBuilder<T> DeclareFilter(Module& module, const std::string& name) {
    return module.Class<T>("Quorvel.Client.Finance.Definitions.ViewFilters." + name).template Implements<IViewFilter>();
}

// T needs a durationSec member and a constructor from one float.
template <class T>
void DeclareDurationFilter(Module& module, const std::string& name) {
    DeclareFilter<T>(module, name)
        .Data("DurationSec", &T::durationSec)
        .template Constructor<float>({"value"}, ForImport);
}

void DeclareFilters(Module& module) {
    module.Interface<IViewFilter>("Quorvel.Client.Finance.Definitions.IViewFilter");
    DeclareFilter<AlwaysDisplayViewFilter>(module, "AlwaysDisplayViewFilter");
    DeclareFilter<HideInBankViewFilter>(module, "HideInBankViewFilter");
    DeclareFilter<IfNotPurchasedViewFilter>(module, "IfNotPurchasedViewFilter")
        .Data("Item", &IfNotPurchasedViewFilter::item)
        .Constructor<DbEntityId>({"value"}, ForImport);
    DeclareFilter<OneTimePurchaseViewFilter>(module, "OneTimePurchaseViewFilter");
    // The import passes a std::string, which converts to the string_view that the filter's own
    // constructor expects.
    DeclareFilter<OnlyWhenEnabledViewFilter>(module, "OnlyWhenEnabledViewFilter")
        .Data("Tag", &OnlyWhenEnabledViewFilter::tag)
        .Constructor<std::string>({"value"}, ForImport);
    DeclareDurationFilter<LimitedTimeOfferViewFilter>(module, "LimitedTimeOfferViewFilter");
    DeclareDurationFilter<TimeoutAfterBuyViewFilter>(module, "TimeoutAfterBuyViewFilter");
    // This timer runs to midnight and has no durationSec, so it takes the plain declaration.
    DeclareFilter<NextDayTimeoutViewFilter>(module, "NextDayTimeoutViewFilter");
}

}  // namespace

void DeclareBankTypes(Module& module) {
    DeclareFilters(module);
    // The constructor's types and parameter names pair by position and follow the C++ signature,
    // where reward comes before price; reordering the names alone would mislabel the parameters.
    module.Class<BankItemDefinition>("Quorvel.Client.Finance.Definitions.BankItemDefinition")
        .Implements<IDbEntity>()
        .Data("Id", &BankItemDefinition::id)
        .Data("ViewFilters", &BankItemDefinition::viewFilters)
        .Data("ViewId", &BankItemDefinition::viewId)
        .Data("Price", &BankItemDefinition::price)
        .Data("Reward", &BankItemDefinition::reward)
        .Data("CategoryId", &BankItemDefinition::categoryId)
        .Data("TitleTerm", &BankItemDefinition::titleTerm)
        .Data("Description", &BankItemDefinition::description)
        .Constructor<DbEntityId, BankCategory, std::shared_ptr<IReward>, std::shared_ptr<IPrice>, ViewFilters,
                     std::string, std::string, std::string>(
            {"bankItemId", "categoryId", "reward", "price",
             ParameterInfo("viewFilters").Mark(ColumnNameAttribute{"ViewFilter"}), "viewId", "titleTerm",
             "descriptionTerm"},
            ForImport);
}

}  // namespace Quorvel
