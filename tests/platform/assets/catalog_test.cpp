/*
 * Checks how the catalog finds, loads, shares and releases assets, on a few files written by the
 * fixture. An address is a file's name in CamelCase or its path, a label is a folder, and data of
 * a type is read by the reader registered for it. A load gives a task for the result and a handle
 * that has to be released. The last test turns to the assets that the build made.
 */
#include "platform/assets/asset_catalog.h"
#include "platform/assets/asset_folder.h"
#include "platform/assets/text_asset.h"
#include "platform/runtime/files.h"
#include "platform/scene/template.h"
#include "tests/support/content_errors.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace Platform::Testing {
namespace {

struct Tuning {
    int speed = 0;
};

class CatalogTest : public EngineTest {
protected:
    CatalogTest() {
        Files::Write(_folder / "db_configs/bank_items.json", "bank");
        // Two files named cats make the bare name ambiguous, and only the path tells them apart.
        Files::Write(_folder / "db_configs/cats.json", "cat rows");
        Files::Write(_folder / "terms/cats.json", "cat terms");
        Files::Write(_folder / "config/run_tuning.json", R"({"speed": 60})");
        Files::Write(_folder / "config/misspelt.json", R"({"speed": 60, "sped": 70})");
        AssetFolder::SetRoot(_folder.Path());
        // The reader asks for `speed` and nothing else. The catalog itself refuses leftover keys,
        // and only when a file is loaded, so misspelt.json does not disturb the other tests.
        Assets().Register<Tuning>([](const ContentNode& root) { return Tuning{root["speed"].Int()}; });
    }

    TempFolder _folder;
};

TEST_F(CatalogTest, AnAddressMustNameExactlyOneFile) {
    EXPECT_EQ(Assets().Get<TextAsset>("BankItems")->text, "bank");
    EXPECT_EQ(Assets().Get<TextAsset>("terms/cats")->text, "cat terms");
    EXPECT_THAT([] { Assets().Get<TextAsset>("cats"); }, FailsNaming("Several files are named 'cats'"));
    // The end of a name, here of bank_items, is not enough.
    EXPECT_THAT([] { Assets().Get<TextAsset>("items"); }, FailsNaming("There is no TextAsset 'items'"));
}

TEST_F(CatalogTest, ALabelGivesTheFilesOfItsFolderInOrder) {
    const auto tables = Await(Assets().LoadByLabel<TextAsset>("DbConfigs").task);
    ASSERT_EQ(tables.size(), 2U);
    EXPECT_EQ(tables[0]->name, "bank_items");
    EXPECT_EQ(tables[1]->text, "cat rows");
    // A label must fit a folder's whole name, and one that fits none gives an empty list instead
    // of a failure.
    EXPECT_THAT(Await(Assets().LoadByLabel<TextAsset>("Configs").task), ::testing::IsEmpty());
}

TEST_F(CatalogTest, ServesDataAssetsTemplatesAndAssetsMadeInCode) {
    const Template door = Templates::Register("Door", [](SceneObject&) {});
    Assets().Add<Tuning>("Made", [] { return Tuning{5}; });

    EXPECT_EQ(Await(Assets().Load<Tuning>("RunTuning").task)->speed, 60);
    EXPECT_EQ(Await(Assets().Load<Tuning>("Made").task)->speed, 5);
    EXPECT_EQ(*Await(Assets().Load<Template>("Door").task), door);
    EXPECT_THAT([] { Assets().Get<Tuning>("misspelt"); }, FailsNaming("misspelt.json: sped: unknown key"));

    Await(Assets().DownloadDependenciesAsync({"Door", "Made", "RunTuning"}));
    // One unknown address fails the whole call, although Door is there.
    EXPECT_THAT([&] { Await(Assets().DownloadDependenciesAsync({"Door", "Gate"})); }, FailsNaming("'Gate'"));
}

TEST_F(CatalogTest, AnAssetIsSharedUntilItsLastHandleIsReleased) {
    const CatalogHandle first = Assets().Load<Tuning>("RunTuning").handle;
    // The lambda ends the life of the second load and its task, which could keep the asset alive.
    // Only a weak pointer leaves it, so what is tested is the hold of the first handle.
    const std::weak_ptr<const Tuning> tuning = [] {
        const auto load = Assets().Load<Tuning>("RunTuning");
        Assets().Release(load.handle);
        return load.task.Result();
    }();
    EXPECT_FALSE(tuning.expired());

    Assets().Release(first);
    EXPECT_TRUE(tuning.expired());
    // A handle is good for one release.
    EXPECT_THROW(Assets().Release(first), ArgumentError);
}

TEST_F(CatalogTest, AFailedLoadFailsItsTaskAndStillHasAHandle) {
    const auto load = Assets().Load<Template>("Gate");
    EXPECT_THAT([&] { Await(load.task); }, FailsNaming("'Gate'"));
    EXPECT_EQ(Assets().HandleCount(), 1);
    // A failed load counts as a handle too, so it has to be released like any other.
    Assets().Release(load.handle);
    EXPECT_EQ(Assets().HandleCount(), 0);
}

TEST_F(CatalogTest, MissingAssetsAreReported) {
    EXPECT_THAT(AssetFolder::Require, FailsNaming(_folder.Path().string()));
    AssetFolder::SetRoot(_folder / "nowhere");
    EXPECT_THAT([&] { Await(Assets().InitializeAsync()); }, FailsNaming("nowhere"));
}

using BuiltAssetsTest = EngineTest;

TEST_F(BuiltAssetsTest, LieBesideTheProgramWithTheVersion) {
    AssetFolder::Require();
    const ContentNode version = ContentNode::Parse(Assets().Get<TextAsset>("version")->text, "version");
    EXPECT_GE(version["versionCode"].Int(), 1);
    // The whole text has to fit, so a suffix after the three numbers would fail.
    EXPECT_THAT(version["versionString"].Text(), ::testing::MatchesRegex(R"([0-9]+\.[0-9]+\.[0-9]+)"));
}

}  // namespace
}  // namespace Platform::Testing
