/*
 * Keeps the current language as an index and looks texts up by it. `Known` sets the order:
 * `Languages()` copies its names, and `Terms` reads each term's texts in that order, so one index
 * serves all three. `Choice` starts from the saved preference, then the system's locales, then the
 * first language; `SetCurrentLanguage` saves a new one and raises the event on a change.
 * `Translate` picks the text at the chosen index.
 */
#include "platform/assets/localization.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>

#include "platform/assets/asset_folder.h"
#include "platform/assets/content_node.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/runtime/engine.h"

namespace Platform::Localization {
namespace {

constexpr std::string_view LanguageKey = "Localization.Language";

std::optional<size_t> IndexOf(std::string_view language) {
    const auto found = std::ranges::find(Languages(), language);
    if (found == Languages().end()) return std::nullopt;
    return found - Languages().begin();
}

struct KnownLanguage {
    std::string_view name;
    /// What a locale name starts with: "ru" in "ru_RU.UTF-8".
    std::string_view code;
};

/// In the order in which the settings page through them.
constexpr std::array<KnownLanguage, 2> Known{{{"English", "en"}, {"Russian", "ru"}}};

/// The language that a locale such as "ru_RU.UTF-8" or "en" names, if it is one of ours.
std::optional<size_t> LanguageOfLocale(std::string_view locale) {
    // "ru_RU.UTF-8" is cut at the underscore to "ru"; "EN" has nothing to cut and becomes "en".
    std::string code(locale.substr(0, locale.find_first_of("_.@")));
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto found = std::ranges::find(Known, code, &KnownLanguage::code);
    if (found == Known.end()) return std::nullopt;
    return found - Known.begin();
}

/// Until the player chooses, the game speaks the first of the system's languages that it has.
size_t FirstLanguage() {
    // A saved name that is not in `Languages()` counts as no choice, and the locales decide.
    if (const auto chosen = IndexOf(Prefs().GetString(LanguageKey))) return *chosen;
    for (const std::string& locale : Device::PreferredLocales()) {
        if (const auto language = LanguageOfLocale(locale)) return *language;
    }
    return 0;
}

struct Choice {
    size_t language = FirstLanguage();
    Event<> changed;
};

struct Terms {
    /// Each term's texts, in the order of the languages.
    std::map<std::string, std::vector<std::string>, std::less<>> texts;

    Terms() {
        for (const auto& file : AssetFolder::List("terms", ".json")) {
            ReadContent(file, [this](const ContentNode& root) {
                for (const ContentNode& term : root.Members()) Add(term);
            });
        }
    }

    void Add(const ContentNode& term) {
        const auto [entry, isNew] = texts.try_emplace(term.Key());
        // A repeat within one file has already failed in parsing, so a clash here comes from
        // another file.
        if (!isNew) term.Fail("another file has this term too");
        // Needs a text in each language, as `[]` fails on a missing key. A language outside
        // `Languages()` is not asked for here, so `ReadContent` rejects it as an unknown key.
        for (const std::string& language : Languages()) entry->second.push_back(term[language].Text());
    }
};

}  // namespace

const std::vector<std::string>& Languages() {
    static const std::vector<std::string> languages = [] {
        std::vector<std::string> names;
        for (const KnownLanguage& language : Known) names.emplace_back(language.name);
        return names;
    }();
    return languages;
}

const std::string& CurrentLanguage() {
    return Languages()[Engine::Instance<Choice>().language];
}

void SetCurrentLanguage(std::string_view language) {
    const auto index = IndexOf(language);
    if (!index) throw ArgumentError(fmt::format("There is no language '{}'.", language));

    // Fetched before the preference is written: a `Choice` constructed afterwards would start with
    // the new language, and the comparison below would see no change.
    Choice& choice = Engine::Instance<Choice>();
    Prefs().SetString(LanguageKey, language);
    // `exchange` stores the new index and gives back the old one, so listeners that call
    // `Translate` already get the new language.
    if (std::exchange(choice.language, *index) != *index) choice.changed.Raise();
}

Event<>& Relocalized() {
    return Engine::Instance<Choice>().changed;
}

bool HasTerm(std::string_view term) {
    return Engine::Instance<Terms>().texts.contains(term);
}

std::string Translate(std::string_view term) {
    const auto& texts = Engine::Instance<Terms>().texts;
    if (const auto found = texts.find(term); found != texts.end())
        return found->second[Engine::Instance<Choice>().language];
    Log::Warning("There is no term '{}'.", term);
    return std::string(term);
}

}  // namespace Platform::Localization
