// The fixture of the home room's tests: the shell's models on the real profile and economy, the game's definition
// tables (or tables made in the test), and the home model bound in a scope of its own, as the core scene binds it.
#pragma once

#include "framework/client/finance/prices/prices.h"
#include "framework/db/db_collection.h"
#include "framework/db/game_configs.h"
#include "framework/db/storage/memory_ctx_builder.h"
#include "game/home/definitions/home_definitions.h"
#include "game/home/model/home_model.h"
#include "tests/game/shell/models_test.h"

namespace Purrbit::Testing {

inline const std::string HomeTag = R"("$type":"Client.Home.Model.Storage.HomeStorage, GameModule")";

/// A room item of one level, for tables made in a test. A price of 0 is none.
inline RoomItemDefinition Item(const char* id, const char* group, double price = 0, bool purchasable = true) {
    RoomItemDefinition item(DbEntityId(id), std::string("Title of ") + id, "", DbEntityId(group),
                            RoomItemUpgradeDurationType::Active, purchasable);
    UpgradeDefinition level(price > 0 ? std::make_shared<SoftCurrencyPrice>(price) : nullptr,
                            std::string("home_icon_") + id);
    if (price <= 0) level.prices.clear();
    item.Set({level});
    return item;
}

inline ItemGroupDefinition Group(const char* id, const char* defaultItem) {
    return ItemGroupDefinition(DbEntityId(id), id, DbEntityId(defaultItem), std::string("home_tab_") + id);
}

struct HomeTables {
    std::vector<ItemGroupDefinition> groups;
    std::vector<RoomItemDefinition> items;
};

class HomeTest : public ModelsTest {
protected:
    /// Without tables, the game's own.
    explicit HomeTest(std::optional<HomeTables> tables = std::nullopt) : _tables(std::move(tables)) {
        Quorvel::Types::Register("GameModule", DeclareHomeStorage);
        WireHome();
    }

    ~HomeTest() override { _home.reset(); }

    /// The tables of the next wiring.
    void SetTables(HomeTables tables) { _tables = std::move(tables); }

    /// Wires anew, as at a start, with nothing loaded yet.
    void RewireHome() {
        Wire();
        WireHome();
    }

    /// Wires anew, and loads what the local save holds, or a new profile.
    void ReloadHome() {
        RewireHome();
        Profile().ReadLocalFile();
        Profile().Load();
    }

    void LoadHomeSegment(const std::string& segment) {
        SaveGameUtils::WriteLocalSave(fmt::format(R"({{"version":{},"segments":[{}]}})", BuildCode, segment));
        ReloadHome();
    }

    Container& Home() { return *_home; }
    IHomeModel& Model() { return _home->Resolve<IHomeModel>(); }
    const IGameConfigs& Configs() { return _home->Resolve<IGameConfigs>(); }

    /// "id:level" of every record, with "*" when new.
    std::vector<std::string> Records() {
        std::vector<std::string> records;
        for (const auto& item : Model().GetItems())
            records.push_back(fmt::format("{}:{}{}", item->id, item->level, item->isNew ? "*" : ""));
        return records;
    }

    /// "group=item:level" of every pair.
    std::vector<std::string> Pairs() {
        std::vector<std::string> pairs;
        for (const auto& pair : Model().GetActiveItemsIds())
            pairs.push_back(fmt::format("{}={}:{}", pair->groupId, pair->itemId, pair->level));
        return pairs;
    }

private:
    void WireHome() {
        _home.reset();
        Await(Project().Resolve<IGameConfigs>().LoadDataAsync(nullptr, {}));
        Container& home = _home.emplace(&Project());
        if (_tables) {
            home.BindShared(std::make_shared<MemoryCtxBuilder>(
                                DbCollections{DbCollection::Of(_tables->groups), DbCollection::Of(_tables->items)}))
                .As<IContextBuilder>();
            home.Bind<GameConfigs>().As<IGameConfigs>();
            Await(home.Resolve<IGameConfigs>().LoadDataAsync(nullptr, {}));
        }
        home.Bind<HomeModel>().AsInterfaces();
        Profile().LateResolve(home);
    }

    std::optional<HomeTables> _tables;
    std::optional<Container> _home;
};

}  // namespace Purrbit::Testing
