/*
 * Loads tables from JSON the way the game does: AddTable writes files into a temporary asset
 * folder, Load awaits IGameConfigs while JsonCtxBuilder turns each file into a collection, and the
 * linked rows are then queried through the same interface. Tables must be written before Load is
 * called. LoadError takes a shortcut and hands text straight to the builder, so it needs no files.
 */
#include "framework/assets/assets_module.h"
#include "framework/core/json/json_serializer.h"
#include "framework/db/game_configs.h"
#include "framework/db/storage/json_ctx_builder.h"
#include "framework/db/storage/json_db_collection.h"
#include "platform/assets/asset_folder.h"
#include "platform/assets/text_asset.h"
#include "platform/container/container.h"
#include "platform/runtime/files.h"
#include "platform/runtime/tasks.h"
#include "tests/framework/db/room_tables.h"
#include "tests/support/engine_test.h"
#include "tests/support/error_message.h"
#include "tests/support/temp_folder.h"

namespace Quorvel::DbTesting {
namespace {

using namespace ::testing;

struct Progress : IProgressAsync<float> {
    std::vector<float> values;

    Task<> ReportAsync(float value, CancellationToken) override {
        values.push_back(value);
        // Waiting a frame at each report means loading cannot finish in one go; the caller has to
        // keep frames running until it ends.
        return Tasks::NextFrame();
    }
};

struct JsonTablesTest : Testing::EngineTest {
    JsonTablesTest() {
        Types::Register("GameModule", DeclareRoomTypes);
        AssetFolder::SetRoot(folder.Path());
        AssetsModuleExtensions::InstallAssetsModule(container);
        container.Bind<JsonCtxBuilder>().AsInterfaces();
        container.Bind<GameConfigs>().AsInterfaces();
    }

    // Resolved anew on each call, so the tests rely on the binding handing back one shared
    // instance: data loaded through one call is queried through another.
    IGameConfigs& Configs() { return container.Resolve<IGameConfigs>(); }
    void Load(Progress* progress = nullptr) { Await(Configs().LoadDataAsync(progress, {})); }
    void AddTable(const std::string& name, std::string_view text) { Files::Write(folder / "db_configs" / name, text); }

    template <class Expected>
    static std::string LoadError(const std::string& text) {
        return Testing::MessageOfError<Expected>([&] { JsonCtxBuilder::LoadCollection({"items", text}); });
    }

    // Members are destroyed in reverse order, so the container goes before the folder its tables
    // come from.
    Testing::TempFolder folder;
    Container container;
};

TEST_F(JsonTablesTest, LabelledTablesAreLoadedAndLinked) {
    // The type name is found whatever its case. This table also sorts before items, so its links
    // can only be complete once both have been read.
    AddTable("groups.json", R"({"typeName":"room.group","items":[{"$type":"Room.Group, GameModule","id":"sleep"}]})");
    const JsonDbCollection items(*DbCollection::Of<Item>({{"bed", "sleep"}}));
    // Writing the table with the real serializer checks that its output can be loaded back.
    AddTable("items.json", JsonSerializer::Serialize(items, JsonDbConfig::Settings()));
    AddTable("rare.json", R"({"typeName":"Room.RareItem"})");

    Progress progress;
    Load(&progress);
    // Three tables give six reports, evenly spaced by 0.2 from 0 to 1.
    EXPECT_THAT(progress.values, ElementsAre(0, 0.2f, 0.4f, 0.6f, 0.8f, 1));
    EXPECT_THAT(LogLines(), Contains("[Data] Found 3 tables: groups,items,rare"));
    EXPECT_THAT(Configs().Unique<Group>().items, ElementsAre(&Configs().Get<Item>(DbEntityId("bed"))));
    EXPECT_TRUE(Configs().All<RareItem>().IsEmpty());
}

TEST_F(JsonTablesTest, TwoTablesOfOneClassLeaveNoDatabase) {
    for (const char* name : {"a.json", "b.json"}) AddTable(name, R"({"typeName":"Room.Item"})");
    EXPECT_THROW(Load(), ArgumentError);
    // A failed load must not leave a partly filled database, so queries fail as if nothing had
    // been loaded.
    EXPECT_THROW(Configs().AllTables(), StateError);
}

TEST_F(JsonTablesTest, BadTableIsNamedInTheLog) {
    AddTable("items.json", "{");
    EXPECT_THROW(Load(), JsonError);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[Data] Cannot load table 'items'")));
}

TEST_F(JsonTablesTest, BadDocumentsSayWhatIsWrong) {
    EXPECT_EQ(LoadError<ArgumentError>(""), "Collection items loading error");
    EXPECT_EQ(LoadError<ArgumentError>("{}"), "Invalid collection: no type specified");
    // The name needs its Room prefix; the bare class name is not searched for.
    EXPECT_EQ(LoadError<TypeLoadError>(R"({"typeName":"Item"})"), "Cannot find type 'Item'");
    EXPECT_EQ(LoadError<ArgumentError>(R"({"typeName":"Room.Shelf"})"),
              "Cannot find constructor DbCollection<Shelf>(Shelf[])");
    EXPECT_THAT(LoadError<JsonError>(R"({"typeName":"Room.Item","items":[{"id":"a"}]})"), HasSubstr("'items/0'"));
    // RareItem derives from Item but is still refused, because a table takes rows of its exact
    // class. Each class gets a table of its own.
    EXPECT_EQ(LoadError<CastError>(R"({"typeName":"Room.Item","items":[{"$type":"Room.RareItem, GameModule"}]})"),
              "Cannot cast 'Room.RareItem' to 'Room.Item'.");
    EXPECT_EQ(LoadError<CastError>(R"({"typeName":"Room.Item","items":[null]})"), "Cannot cast 'null' to 'Room.Item'.");
}

}  // namespace
}  // namespace Quorvel::DbTesting
