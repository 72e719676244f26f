// A parameter of an analytics event. Each has a text; one made from a number keeps that too, for services with types.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/shell/purrbit.h"

namespace Platform {
struct AnalyticsField;
}

namespace Purrbit {

class IAnalyticsParameter {
public:
    virtual ~IAnalyticsParameter() = default;

    virtual const std::string& Key() const = 0;
    virtual const std::string& Value() const = 0;
    virtual std::optional<int64_t> LongValue() const = 0;
    virtual std::optional<double> DoubleValue() const = 0;

    /// "[level=1.7]"
    std::string ToString() const { return "[" + Key() + "=" + Value() + "]"; }
};

/// Those of one event, with no key twice.
using AnalyticsParameters = std::span<const IAnalyticsParameter* const>;

class AnalyticsParameter final : public IAnalyticsParameter {
public:
    AnalyticsParameter(std::string key, std::string_view value);
    AnalyticsParameter(std::string key, int64_t value);
    /// Its text has two decimals.
    AnalyticsParameter(std::string key, double value);

    const std::string& Key() const override { return _key; }
    const std::string& Value() const override { return _value; }
    std::optional<int64_t> LongValue() const override { return _longValue; }
    std::optional<double> DoubleValue() const override { return _doubleValue; }

private:
    std::string _key;
    std::string _value;
    std::optional<int64_t> _longValue;
    std::optional<double> _doubleValue;
};

namespace AnalyticsParameterExtensions {

/// Each key with its text, in order.
std::vector<AnalyticsField> ToParamsDictionary(AnalyticsParameters parameters);

}  // namespace AnalyticsParameterExtensions
}  // namespace Purrbit
