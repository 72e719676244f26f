/*
 * Checks how sprites and text assets are found, loaded, reported missing and released through the
 * asset provider. Tests run either on the configuration of the game or on rows of their own, which
 * must be in place before the module is initialized. The number of open handles serves as the
 * measure of what is still held.
 */
#include "framework/assets/assets_module.h"
#include "framework/assets/catalog_asset_provider.h"
#include "platform/assets/asset_folder.h"
#include "platform/assets/sprites.h"
#include "platform/assets/text_asset.h"
#include "platform/runtime/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace Quorvel {
namespace {

using namespace ::testing;

/// On the game's own assets.
struct AssetProviderTest : Testing::EngineTest {
    Container container;
    // Follows the container, which its initializer fills. It is resolved before Initialize runs,
    // so a test can also use the provider too early.
    IAssetProvider& provider = AssetsModuleExtensions::InstallAssetsModule(container).Resolve<IAssetProvider>();

    void Initialize() { Await(AssetsModuleExtensions::InitializeAssetsAsync(container)); }

    void InitializeWith(std::vector<AtlasDesc> rows) {
        // The rows are captured by value, as the loader may run after this function's argument is
        // gone.
        Assets().Add<AtlasInfoConfig>("AtlasInfoConfig", [rows] { return AtlasInfoConfig(rows); });
        Initialize();
    }

    // Takes whichever atlas comes first, so the tests don't depend on its name, only on its having
    // two sprites.
    static const SpriteAtlas& AnyAtlas() { return *Sprites::Atlases().front(); }
    static const std::string& SpriteName(int index) { return AnyAtlas().AllSprites().at(index).name; }
};

TEST_F(AssetProviderTest, ConfigurationCoversEverySpriteOfTheGame) {
    EXPECT_THROW(provider.PreloadSpritesAsync().Forget(), NullError);
    Initialize();
    Await(provider.PreloadSpritesAsync());

    ASSERT_THAT(Sprites::Atlases(), Not(IsEmpty()));
    for (const auto& atlas : Sprites::Atlases()) {
        for (const Sprite& sprite : atlas->AllSprites())
            EXPECT_EQ(provider.GetSprite(sprite.name), sprite) << sprite.name;
    }
}

TEST_F(AssetProviderTest, OneSpriteBringsItsAtlasAndOutlastsTheUnload) {
    // Lists only the first sprite of the atlas; the second is in the atlas but not in the
    // configuration.
    InitializeWith({{AnyAtlas().Name(), SpriteName(0)}});
    EXPECT_FALSE(provider.GetSprite(SpriteName(1)));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Cannot load sprite '" + SpriteName(1) + "': atlas not loaded or not found!"));

    // Sprite names are matched without regard to case.
    std::string shouted = SpriteName(0);
    for (char& letter : shouted) letter = static_cast<char>(std::toupper(letter));
    EXPECT_EQ(Await(provider.LoadAsync<Sprite>(shouted, CatalogCategory::Level))->name, SpriteName(0));
    EXPECT_EQ(Assets().HandleCount(), 2);

    // The category is matched with its case, so this releases nothing and the count stays at 2.
    provider.Unload("level");
    EXPECT_EQ(Assets().HandleCount(), 2);
    provider.Unload(CatalogCategory::Level);
    EXPECT_EQ(Assets().HandleCount(), 1);
    // The atlas came with the first sprite, so its second one is found too, though no row lists it
    // and the category has been unloaded.
    EXPECT_TRUE(provider.GetSprite(SpriteName(1)));
}

TEST_F(AssetProviderTest, MissingSpriteSaysWhetherTheConfigurationOrTheAtlasLacksIt) {
    // Here "ghost" has a row but no sprite in the atlas, while "stranger" has no row at all, hence
    // the two messages.
    InitializeWith({{AnyAtlas().Name(), "ghost"}});
    const std::pair<const char*, const char*> cases[] = {
        {"", "key is null or empty"},
        {"stranger", "Sprite 'stranger' is not found in 'AtlasInfoConfig' asset!"},
        {"ghost", "Cannot load sprite 'ghost': atlas not found!"},
    };
    for (const auto& [name, message] : cases) EXPECT_EQ(MessageOf(provider.LoadAsync<Sprite>(name).Failure()), message);
    // The two names differ only in case and so collide, whichever name is asked for.
    EXPECT_THROW(AtlasInfoConfig({{"a", "fish"}, {"b", "Fish"}}).TryGetAtlas("cat"), ArgumentError);
}

TEST_F(AssetProviderTest, FailedLoadIsLoggedAndStaysRecordedWithTheOthersUntilDisposal) {
    const Testing::TempFolder folder;
    Files::Write(folder / "db_configs/a.json", "1");
    Files::Write(folder / "db_configs/b.json", "2");
    AssetFolder::SetRoot(folder.Path());
    const auto text = [](const char* expected) { return Pointee(Field(&TextAsset::text, expected)); };
    using Keys = std::vector<std::string>;

    EXPECT_THAT(Await(provider.LoadByLabelAsync<TextAsset>(AssetLabel("DbConfigs"))),
                ElementsAre(text("1"), text("2")));
    // The results follow the order of the keys, not that of the files.
    EXPECT_THAT(Await(provider.LoadAsync<TextAsset>(Keys{"b", "a"})), ElementsAre(text("2"), text("1")));
    EXPECT_THROW(Await(provider.LoadAsync<TextAsset>(Keys{"nothing", "a"})), ContentError);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Error loading asset 'nothing': ")));

    // Loads don't share handles: five are held, though the folder has two files, until disposal
    // returns them all.
    EXPECT_EQ(Assets().HandleCount(), 5);
    container.Initialize();
    container.Dispose();
    EXPECT_EQ(Assets().HandleCount(), 0);
}

}  // namespace
}  // namespace Quorvel
