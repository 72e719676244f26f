#include "platform/assets/localization.h"

#include "platform/assets/asset_folder.h"
#include "platform/device/preferences.h"
#include "platform/runtime/files.h"
#include "tests/support/content_errors.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace Platform::Testing {
namespace {

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        Files::Write(_folder / "terms/menu.json", R"({"Menu/Play": {"English": "Play", "Russian": "Играть"}})");
        Files::Write(_folder / "terms/shop.json", R"({"Shop/Buy": {"Russian": "Купить", "English": "Buy"}})");
        Launch();
    }

    void Launch() {
        GetEngine().Quit();
        StartEngine();
        GetEngine().Install(std::make_unique<Preferences>(_folder / "preferences.json"));
        AssetFolder::SetRoot(_folder.Path());
    }

    TempFolder _folder;
};

TEST_F(LocalizationTest, AChangeOfLanguageIsAnnouncedOnceAndRemembered) {
    EXPECT_EQ(Localization::Translate("Shop/Buy"), "Buy");
    std::vector<std::string> heard;
    const Connection listening =
        Localization::Relocalized().Subscribe([&] { heard.push_back(Localization::Translate("Menu/Play")); });

    Localization::SetCurrentLanguage("Russian");
    Localization::SetCurrentLanguage("Russian");
    EXPECT_THROW(Localization::SetCurrentLanguage("Feline"), ArgumentError);
    EXPECT_THAT(heard, ::testing::ElementsAre("Играть"));

    Launch();
    EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
}

TEST_F(LocalizationTest, AnUnknownStoredLanguageOrTermDoesNoHarm) {
    Prefs().SetString("Localization.Language", "Feline");
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_FALSE(Localization::HasTerm("Menu/Nap"));
    EXPECT_EQ(Localization::Translate("Menu/Nap"), "Menu/Nap");
}

TEST_F(LocalizationTest, ATermNeedsEveryLanguageAndOneHome) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Nap": {"English": "Nap"}})", "Nap: the key 'Russian' is missing"},
        {R"({"Nap": {"English": "", "Russian": "", "Rusian": ""}})", "Nap.Rusian: unknown key"},
        {R"({"Menu/Play": {"English": "", "Russian": ""}})", "Menu/Play: another file has this term too"},
    };
    for (const auto& [text, message] : cases) {
        Files::Write(_folder / "terms/more.json", text);
        EXPECT_THAT([] { Localization::Translate("Shop/Buy"); }, FailsNaming("more.json: " + message));
    }
}

TEST_F(LocalizationTest, TheRealTermsLoadAndNameEveryLanguage) {
    StartEngine();
    for (const std::string& language : Localization::Languages())
        EXPECT_TRUE(Localization::HasTerm("Language/" + language)) << language;
}

}  // namespace
}  // namespace Platform::Testing
