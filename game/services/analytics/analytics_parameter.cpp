/*
 * Keeps an event's parameter as text and, when it was made from a number, as that number too.
 * ToParamsDictionary passes on only the keys and texts.
 */
#include "game/services/analytics/analytics_parameter.h"

#include <fmt/format.h>

#include "platform/services/analytics_service.h"

namespace Purrbit {

AnalyticsParameter::AnalyticsParameter(std::string key, std::string_view value) : _key(std::move(key)), _value(value) {}

// The value 7 gives the text "7" and a LongValue of 7, while DoubleValue stays empty.
AnalyticsParameter::AnalyticsParameter(std::string key, int64_t value)
    : _key(std::move(key)), _value(std::to_string(value)), _longValue(value) {}

// Only the text is rounded: 1.666 reads "1.67", but DoubleValue still holds 1.666.
AnalyticsParameter::AnalyticsParameter(std::string key, double value)
    : _key(std::move(key)), _value(fmt::format("{:.2f}", value)), _doubleValue(value) {}

namespace AnalyticsParameterExtensions {

std::vector<AnalyticsField> ToParamsDictionary(AnalyticsParameters parameters) {
    std::vector<AnalyticsField> fields;
    fields.reserve(parameters.size());
    for (const IAnalyticsParameter* parameter : parameters) fields.push_back({parameter->Key(), parameter->Value()});
    return fields;
}

}  // namespace AnalyticsParameterExtensions
}  // namespace Purrbit
