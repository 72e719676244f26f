/*
 * Declares the finance storage, prices and rewards to the type registry, under the names that
 * saves and tables use. Small templates supply the name prefixes, interfaces and members that
 * several types share, and the kinds with fields of their own add them to the builder that the
 * template returns. Constructors that carry ForImport are the ones marked for data import.
 */
#include "framework/client/finance/finance_types.h"

#include "framework/client/finance/player_finance_storage.h"
#include "framework/client/finance/prices/prices.h"
#include "framework/client/finance/rewards/rewards.h"
#include "framework/core/reflection/module.h"
#include "framework/data_import/import_attributes.h"

namespace Quorvel {
namespace {

constexpr DataImportConstructorAttribute ForImport;

template <class Item>
void DeclareKeyValueItem(Module& module, const std::string& arguments) {
    // ResourceAmount becomes
    // "Quorvel.Client.Finance.Model.Storage.KeyValueItem<GameResourceId;Double>". The argument
    // text is written by hand, so it has to be kept in step with the types of the key and the
    // value.
    module.Class<Item>("Quorvel.Client.Finance.Model.Storage.KeyValueItem<" + arguments + ">")
        .Data("Key", &Item::key)
        .Data("Value", &Item::value);
}

void DeclareStorage(Module& module) {
    DeclareKeyValueItem<ResourceAmount>(module, "GameResourceId;Double");
    // One declaration serves both the purchase times and the display times, which are lists of the
    // same item.
    DeclareKeyValueItem<OfferTime>(module, "DbEntityId;Int64");
    module.Class<PlayerFinanceStorage>("Quorvel.Client.Finance.Model.Storage.PlayerFinanceStorage")
        .Implements<IProfileStorageSegment>()
        .Data("Resources", &PlayerFinanceStorage::resources)
        .Data("PurchaseTime", &PlayerFinanceStorage::purchaseTime)
        .Data("DisplayTime", &PlayerFinanceStorage::displayTime);
}

template <class T>
ClassBuilder<T> DeclarePrice(Module& module, const std::string& name) {
    // "FreePrice" gives "Quorvel.Client.Finance.Definitions.Price.FreePrice". The word "template"
    // is required because the builder's type depends on T.
    return module.Class<T>("Quorvel.Client.Finance.Definitions.Price." + name).template Implements<IPrice>();
}

template <class T>
void DeclareCurrencyPrice(Module& module, const std::string& name) {
    DeclarePrice<T>(module, name).Data("Amount", &T::amount).template Constructor<double>({"amount"}, ForImport);
}

void DeclarePrices(Module& module) {
    module.Interface<IPrice>("Quorvel.Client.Finance.Definitions.IPrice");
    // Carries no amount, hence neither data nor an import constructor.
    DeclarePrice<FreePrice>(module, "FreePrice");
    DeclareCurrencyPrice<SoftCurrencyPrice>(module, "SoftCurrencyPrice");
    DeclareCurrencyPrice<HardCurrencyPrice>(module, "HardCurrencyPrice");
    // Parameter names pair with the constructor's types by position: "id" with GameResourceId,
    // "amount" with double.
    DeclarePrice<GameResourcePrice>(module, "GameResourcePrice")
        .Data("Id", &GameResourcePrice::id)
        .Data("Amount", &GameResourcePrice::amount)
        .Constructor<GameResourceId, double>({"id", "amount"}, ForImport);
    // The import parameter is called "value", while the data field is called "PlacementId".
    DeclarePrice<RewardedVideoPrice>(module, "RewardedVideoPrice")
        .Data("PlacementId", &RewardedVideoPrice::placementId)
        .Constructor<std::string>({"value"}, ForImport);
}

template <class T>
ClassBuilder<T> DeclareReward(Module& module, const std::string& name) {
    return module.Class<T>("Quorvel.Client.Finance.Definitions.Reward." + name).template Implements<IReward>();
}

template <class T>
void DeclareCurrencyReward(Module& module, const std::string& name) {
    // The data lists the amount last, but the constructor takes it first, and the parameter names
    // follow the constructor. Both ids are strings, so swapping their names would still compile.
    DeclareReward<T>(module, name)
        .Data("ViewId", &T::viewId)
        .Data("AnalyticsId", &T::analyticsId)
        .Data("Amount", &T::amount)
        .template Constructor<double, std::string, std::string>({"amount", "viewId", "analyticsId"}, ForImport);
}

void DeclareRewards(Module& module) {
    module.Interface<IReward>("Quorvel.Client.Finance.Definitions.IReward");
    DeclareCurrencyReward<SoftCurrencyReward>(module, "SoftCurrencyReward");
    DeclareCurrencyReward<HardCurrencyReward>(module, "HardCurrencyReward");
    DeclareReward<GameResourceReward>(module, "GameResourceReward")
        .Data("Id", &GameResourceReward::id)
        .Data("Amount", &GameResourceReward::amount)
        .Data("ViewId", &GameResourceReward::viewId)
        .Data("AnalyticsId", &GameResourceReward::analyticsId)
        .Constructor<GameResourceId, double, std::string, std::string>({"id", "amount", "viewId", "analyticsId"},
                                                                       ForImport);
    // The mark gives the list the column name "Pack.Reward"; the two ids carry no mark and are
    // declared by their plain names.
    DeclareReward<PackReward>(module, "PackReward")
        .Data("ViewId", &PackReward::viewId)
        .Data("AnalyticsId", &PackReward::analyticsId)
        .Data("Rewards", &PackReward::rewards)
        .Constructor<PackReward::Rewards, std::string, std::string>(
            {ParameterInfo("rewards").Mark(ColumnNameAttribute{"Pack.Reward"}), "viewId", "analyticsId"}, ForImport);
}

}  // namespace

void DeclareFinanceTypes(Module& module) {
    DeclareStorage(module);
    DeclarePrices(module);
    DeclareRewards(module);
}

}  // namespace Quorvel
