/*
 * Runs the models cache against three real files in a temporary folder, and so covers the way from
 * a recipe to the models handed out. A recipe only records steps; ApplyAsync then loads the assets
 * and files them as a list, by key or as a single. Each test has a cache of its own, because a
 * type that is filed stays taken: a second filing, or a question in another form than the filed
 * one, is an error.
 */
#include "framework/assets/assets_module.h"
#include "framework/assets/cache/models_cache_options.h"
#include "platform/assets/asset_folder.h"
#include "platform/runtime/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace Quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Field;
using ::testing::Pointee;
using ::testing::ThrowsMessage;

/// Made from its file's name alone.
struct Hat {
    static constexpr std::string_view Folder = "hats";
    static constexpr std::string_view Extension = ".json";

    std::string name;

    // stem() drops the folder and the extension, so hats/cap.json gives "cap". The content is not
    // read, which is why "{}" will do for each file.
    static Asset<Hat> Load(const std::filesystem::path& file) { return std::make_shared<Hat>(Hat{file.stem()}); }
};

struct HatBox : IBaseHolder<Hat> {
    static constexpr std::string_view Folder = Hat::Folder;
    static constexpr std::string_view Extension = Hat::Extension;

    Hat hat;

    explicit HatBox(Hat held) : hat(std::move(held)) {}
    const Hat& Item() const override { return hat; }
    static Asset<HatBox> Load(const std::filesystem::path& file) { return std::make_shared<HatBox>(*Hat::Load(file)); }
};

auto IsHat(const std::string& name) {
    return Pointee(Field(&Hat::name, name));
}

class ModelsCacheTest : public Testing::EngineTest {
protected:
    ModelsCacheTest() {
        // The members below, the cache included, are already built when this body runs; files and
        // root need only be there before the first ApplyAsync.
        for (const char* file : {"bowler.json", "cap.json", "toque.json"}) Files::Write(folder / "hats" / file, "{}");
        AssetFolder::SetRoot(folder.Path());
    }

    const AssetLabel hats{"Hats"};
    Testing::TempFolder folder;
    Container container;
    IModelsCacheService& cache = AssetsModuleExtensions::InstallAssetsModule(container).Resolve<IModelsCacheService>();
};

TEST_F(ModelsCacheTest, AListIsReadInKeyOrderAndSurvivesASecondFiling) {
    ModelsCacheOptions recipe;
    recipe.PreloadOnly<HatBox>(hats)
        .AsList<Hat>(hats, [](const Hat& hat) { return hat.name.size(); })
        .AsList<Hat>(hats, &Hat::name)
        .AsSingle<HatBox>("cap");
    EXPECT_THAT(recipe.PreloadRequests(), ElementsAre("Hats"));
    EXPECT_THAT([&] { Await(cache.ApplyAsync(recipe)); },
                ThrowsMessage<StateError>(EndsWith("Hat already loaded into cache!")));

    // The sizes 3, 5 and 6 give this order. By name "bowler" would come first, so the refused
    // second filing has left the first list as it was.
    EXPECT_THAT(cache.GetList<Hat>(), ElementsAre(IsHat("cap"), IsHat("toque"), IsHat("bowler")));
    EXPECT_THAT(cache.GetList<Hat>([](const Hat& hat) { return hat.name != "cap"; }),
                ElementsAre(IsHat("toque"), IsHat("bowler")));
    EXPECT_THAT([&] { cache.GetSingle<Hat>(); }, ThrowsMessage<StateError>(EndsWith("Hat from list!")));
    // The recipe failed one step before its AsSingle, and a preload alone files nothing.
    EXPECT_THAT([&] { cache.GetSingle<HatBox>(); },
                ThrowsMessage<IndexError>(EndsWith("HatBox not loaded into cache!")));
}

TEST_F(ModelsCacheTest, HeldModelsAreFoundByKeyAndADuplicateKeyFilesNothing) {
    EXPECT_THROW(Await(cache.ApplyAsync(ModelsCacheOptions().AsList<Hat>(hats, [](const Hat&) { return 1; }))),
                 ArgumentError);
    EXPECT_EQ(cache.GetByKey<Hat>(nullptr), nullptr);

    // This would throw "already loaded" had the filing with the duplicate key 1 left the type
    // taken.
    Await(cache.ApplyAsync(ModelsCacheOptions().AsList<HatBox, Hat>(hats, &Hat::name)));
    container.Resolve<IAssetProvider>().Unload(CatalogCategory::Persistent);
    EXPECT_THAT(cache.GetByKey<Hat>("cap"), IsHat("cap"));
    EXPECT_EQ(cache.GetByKey<Hat>("fez"), nullptr);
    // A key of another type than the filed ones finds nothing and does not throw.
    EXPECT_EQ(cache.GetByKey<Hat>(3), nullptr);
}

TEST_F(ModelsCacheTest, ASingleTakesALabelAsItsAddressAndIsNoList) {
    const auto unbox = [](const HatBox& box) { return box.hat; };
    Await(cache.ApplyAsync(ModelsCacheOptions().AsSingle<HatBox, Hat>(AssetLabel("Cap"), unbox)));
    EXPECT_THAT(cache.GetSingle<Hat>(), IsHat("cap"));
    EXPECT_THAT([&] { cache.GetList<Hat>(); }, ThrowsMessage<StateError>(EndsWith("Hat as list!")));
    EXPECT_THAT([&] { cache.GetByKey<Hat>("cap"); }, ThrowsMessage<StateError>(EndsWith("Hat by key!")));
}

}  // namespace
}  // namespace Quorvel
