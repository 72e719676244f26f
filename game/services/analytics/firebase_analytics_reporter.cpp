/*
 * Builds one field for each parameter, in the order given: the key goes through a remap table that
 * ignores case, and the value takes the first type the parameter can offer.
 */
#include "game/services/analytics/firebase_analytics_reporter.h"

#include <algorithm>

#include "platform/services/analytics_service.h"

namespace Purrbit {
namespace {

/// Of ASCII letters only, whatever the locale.
char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

// Must stay a strict order, as the map requires. "Level" and "level" compare as neither smaller,
// so both find the same entry.
bool FirebaseAnalyticsReporter::IgnoringCase::operator()(std::string_view a, std::string_view b) const {
    return std::ranges::lexicographical_compare(a, b, {}, Lower, Lower);
}

void FirebaseAnalyticsReporter::LogEvent(const std::string& name, AnalyticsParameters parameters) {
    std::vector<AnalyticsField> fields;
    fields.reserve(parameters.size());
    for (const IAnalyticsParameter* parameter : parameters) {
        const auto remapped = _paramKeyRemap.find(parameter->Key());
        // The text is the starting value and stays when the parameter offers no number. A key
        // without an entry passes unchanged.
        AnalyticsField field{remapped == _paramKeyRemap.end() ? parameter->Key() : remapped->second,
                             parameter->Value()};
        if (const auto number = parameter->LongValue()) {
            field.value = *number;
        } else if (const auto fraction = parameter->DoubleValue()) {
            field.value = *fraction;
        }
        fields.push_back(std::move(field));
    }
    Service().LogEvent(name, std::move(fields));
}

}  // namespace Purrbit
