/*
 * Checks which language the game speaks, how a choice is kept and which term files are refused.
 * `Launch` restarts the engine on the same temporary terms and preferences, so a language chosen
 * before it must come back from the file. The locale variables belong to the whole process, so the
 * fixture clears them first and puts them back at the end. A test that needs a system language
 * sets them before it launches.
 */
#include "platform/assets/localization.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "platform/assets/asset_folder.h"
#include "platform/device/preferences.h"
#include "platform/runtime/files.h"
#include "tests/support/content_errors.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace Platform::Testing {
namespace {

/// The values of `LC_ALL`, `LC_MESSAGES` and `LANG`; an empty optional leaves one unset.
struct Locale {
    // From the strongest to the weakest. Unset and empty are different states, hence the
    // optionals.
    std::optional<std::string> all, messages, lang;
};

/// The locale variables, as a test sets them; the machine's own come back at the end.
class LocaleEnvironment {
public:
    static constexpr std::array<const char*, 3> Variables{"LC_ALL", "LC_MESSAGES", "LANG"};

    LocaleEnvironment() {
        for (const char* variable : Variables) {
            const char* value = std::getenv(variable);
            // Copied at once, because a later `setenv` or `unsetenv` may invalidate the pointer
            // that `getenv` gave.
            _saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        // Leaves all three unset, so that the machine's own language cannot sway a test.
        Set({});
    }
    ~LocaleEnvironment() {
        for (size_t i = 0; i < Variables.size(); ++i) Put(Variables[i], _saved[i]);
    }
    // A copy would put the variables back a second time when it is destroyed.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

    static void Set(const Locale& locale) {
        Put(Variables[0], locale.all);
        Put(Variables[1], locale.messages);
        Put(Variables[2], locale.lang);
    }

private:
    static void Put(const char* variable, const std::optional<std::string>& value) {
        if (value) {
            // The 1 lets the new value replace one that is already set.
            setenv(variable, value->c_str(), 1);
        } else {
            unsetenv(variable);
        }
    }

    std::vector<std::optional<std::string>> _saved;
};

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
        // Preferences and asset root are given again after each start. The file is the same one,
        // which is what lets a choice outlive the engine.
        GetEngine().Install(std::make_unique<Preferences>(_folder / "preferences.json"));
        AssetFolder::SetRoot(_folder.Path());
    }

    // Built before the constructor's body runs, so the variables are already cleared at the first
    // `Launch`.
    LocaleEnvironment _locale;
    TempFolder _folder;
};

TEST_F(LocalizationTest, AChangeOfLanguageIsAnnouncedOnceAndRemembered) {
    EXPECT_EQ(Localization::Translate("Shop/Buy"), "Buy");
    std::vector<std::string> heard;
    // Translating inside the callback shows that the new language already holds when the change is
    // announced.
    const Connection listening =
        Localization::Relocalized().Subscribe([&] { heard.push_back(Localization::Translate("Menu/Play")); });

    Localization::SetCurrentLanguage("Russian");
    Localization::SetCurrentLanguage("Russian");
    EXPECT_THROW(Localization::SetCurrentLanguage("Feline"), ArgumentError);
    // One entry: neither the repeated language nor the refused one was announced.
    EXPECT_THAT(heard, ::testing::ElementsAre("Играть"));

    Launch();
    EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
}

TEST_F(LocalizationTest, AFirstStartSpeaksTheFirstSystemLanguageThatTheGameHas) {
    struct Case {
        Locale locale;
        std::string language;
    };
    // Only the part before the region counts, in capitals or not: RU_ru is Russian, and the
    // encoding after the dot is ignored. That part must fit as a whole, so rus is not taken for
    // ru, and English is the fallback.
    const Case cases[] = {
        {{{}, {}, {}}, "English"},
        {{{}, {}, "ru_RU.UTF-8"}, "Russian"},
        {{{}, {}, "ru"}, "Russian"},
        {{{}, {}, "RU_ru"}, "Russian"},
        {{{}, {}, "ru_UA.KOI8-U@euro"}, "Russian"},
        {{{}, {}, "de_DE.UTF-8"}, "English"},
        {{{}, {}, "C.UTF-8"}, "English"},
        {{{}, "ru_RU.UTF-8", "en_GB.UTF-8"}, "Russian"},
        {{"en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8"}, "English"},
        {{"ru_RU.UTF-8", "en_US.UTF-8", {}}, "Russian"},
        // One that names no language of ours, or is empty, gives way to the next.
        {{"C", {}, "ru_RU.UTF-8"}, "Russian"},
        {{"", "fr_FR.UTF-8", "ru_RU.UTF-8"}, "Russian"},
        {{"rus", {}, {}}, "English"},
    };
    for (const Case& each : cases) {
        // The cases share one preferences file, so a language taken from the system must not be
        // stored there, or the English of the first case would win in the later ones.
        LocaleEnvironment::Set(each.locale);
        Launch();
        const Locale& locale = each.locale;
        EXPECT_EQ(Localization::CurrentLanguage(), each.language)
            << locale.all.value_or("-") << " " << locale.messages.value_or("-") << " " << locale.lang.value_or("-");
    }
}

TEST_F(LocalizationTest, ALanguageChosenInTheGameOutranksTheSystems) {
    LocaleEnvironment::Set({.lang = "ru_RU.UTF-8"});
    Launch();
    Localization::SetCurrentLanguage("English");
    Launch();
    EXPECT_EQ(Localization::CurrentLanguage(), "English");

    // Now the system asks for English and the choice is Russian, so the first half cannot have
    // passed merely because English is the fallback.
    LocaleEnvironment::Set({.all = "en_US.UTF-8"});
    Localization::SetCurrentLanguage("Russian");
    Launch();
    EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
}

TEST_F(LocalizationTest, AnUnknownStoredLanguageOrTermDoesNoHarm) {
    Prefs().SetString("Localization.Language", "Feline");
    // The stored name is passed over, and with no locale set that leaves English.
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_FALSE(Localization::HasTerm("Menu/Nap"));
    // A missing term is shown as its own key.
    EXPECT_EQ(Localization::Translate("Menu/Nap"), "Menu/Nap");
}

TEST_F(LocalizationTest, ATermNeedsEveryLanguageAndOneHome) {
    // A term given twice is reported for more.json, which follows menu.json by name.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Nap": {"English": "Nap"}})", "Nap: the key 'Russian' is missing"},
        {R"({"Nap": {"English": "", "Russian": "", "Rusian": ""}})", "Nap.Rusian: unknown key"},
        {R"({"Menu/Play": {"English": "", "Russian": ""}})", "Menu/Play: another file has this term too"},
    };
    for (const auto& [text, message] : cases) {
        Files::Write(_folder / "terms/more.json", text);
        // Shop/Buy itself is sound, yet asking for it fails, since one bad file stops all the
        // terms. A failed load must not be kept, as the next case expects a message of its own.
        EXPECT_THAT([] { Localization::Translate("Shop/Buy"); }, FailsNaming("more.json: " + message));
    }
}

TEST_F(LocalizationTest, TheRealTermsLoadAndNameEveryLanguage) {
    // A start without `SetRoot` leaves the test's folder aside and takes the real assets.
    StartEngine();
    for (const std::string& language : Localization::Languages())
        EXPECT_TRUE(Localization::HasTerm("Language/" + language)) << language;
}

}  // namespace
}  // namespace Platform::Testing
