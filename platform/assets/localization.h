// The player's language and the texts in it. The terms are those of every file in content/terms/, one to a feature:
//
//     {"Menu/Play": {"English": "Play", "Russian": "Играть"}}
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/event.h"

namespace Platform::Localization {

/// "English" and "Russian".
const std::vector<std::string>& Languages();

/// The one chosen last, in this run or an earlier one. Until then the first of the system's locales that names one
/// (`Device::PreferredLocales`: "ru_RU.UTF-8" is Russian), or else the first.
const std::string& CurrentLanguage();
/// Remembers the choice and, if it is a change, raises `Relocalized`. An unknown language is an `ArgumentError`.
void SetCurrentLanguage(std::string_view language);
Event<>& Relocalized();

bool HasTerm(std::string_view term);
/// The term's text in the current language. A missing term is logged as a warning and stands for itself.
std::string Translate(std::string_view term);

}  // namespace Platform::Localization
