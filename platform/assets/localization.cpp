#include "platform/assets/localization.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/assets/asset_folder.h"
#include "platform/assets/content_node.h"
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

struct Choice {
    size_t language = IndexOf(Prefs().GetString(LanguageKey)).value_or(0);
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
        if (!isNew) term.Fail("another file has this term too");
        for (const std::string& language : Languages()) entry->second.push_back(term[language].Text());
    }
};

}  // namespace

const std::vector<std::string>& Languages() {
    static const std::vector<std::string> languages{"English", "Russian"};
    return languages;
}

const std::string& CurrentLanguage() {
    return Languages()[Engine::Instance<Choice>().language];
}

void SetCurrentLanguage(std::string_view language) {
    const auto index = IndexOf(language);
    if (!index) throw ArgumentError(fmt::format("There is no language '{}'.", language));

    Choice& choice = Engine::Instance<Choice>();
    Prefs().SetString(LanguageKey, language);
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
