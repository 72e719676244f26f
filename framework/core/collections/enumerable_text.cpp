#include "framework/core/collections/enumerable_text.h"

#include "framework/core/text/numbers.h"
#include "framework/core/text/string_extensions.h"

namespace Quorvel::EnumerableExtensions {
namespace {

template <class T>
std::vector<T> SplitNumbers(std::string_view text, char separator, std::optional<T> (*parse)(std::string_view)) {
    std::vector<T> numbers;
    for (const std::string_view part : StringExtensions::Split(text, separator, EmptyParts::Drop)) {
        const std::optional<T> number = parse(part);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

std::vector<int> SplitIntArray(std::string_view numbers, char separator) {
    return SplitNumbers(numbers, separator, Numbers::TryParse<int>);
}

std::vector<int64_t> SplitLongArray(std::string_view numbers, char separator) {
    return SplitNumbers(numbers, separator, Numbers::TryParse<int64_t>);
}

std::vector<float> SplitFloatArray(std::string_view numbers, char separator) {
    return SplitNumbers(numbers, separator, Numbers::TryParseDecimal<float>);
}

}  // namespace Quorvel::EnumerableExtensions
