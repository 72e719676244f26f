// Reads delimited UTF-8 text as records, on demand. Nothing is malformed in this dialect:
//
// - A line ends in LF or CR LF. One that is blank, or holds only an empty quoted field, gives no record.
// - White space before a field is dropped; white space after it is kept.
// - A qualifier opens quotes only at the start of a field. Within them delimiters and line breaks are text, and a
//   doubled qualifier stands for one. What follows the closing one joins the field; without one, the input's end does.
#pragma once

#include <istream>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/collections/sequence.h"

namespace Quorvel::CsvParser {

using Record = std::vector<std::string>;

Sequence<Record> Parse(std::string content, char32_t delimiter, char32_t qualifier);
/// The reader must outlive the sequence, and is read no further than the records that were asked for.
Sequence<Record> Parse(std::istream& reader, char32_t delimiter, char32_t qualifier);

/// Reads the first record at once.
std::pair<std::optional<Record>, Sequence<Record>> ParseHeadAndTail(std::istream& reader, char32_t delimiter,
                                                                    char32_t qualifier);

/// The rest of a pass that has begun. It can be enumerated only once.
template <class T>
Sequence<T> EnumerateTail(typename Sequence<T>::Enumerator enumerator) {
    const auto shared = std::make_shared<decltype(enumerator)>(std::move(enumerator));
    return Sequence<T>([shared] { return [shared] { return (*shared)(); }; });
}

template <class T>
std::pair<std::optional<T>, Sequence<T>> HeadAndTail(const Sequence<T>& source) {
    auto enumerator = source.Enumerate();
    std::optional<T> head = enumerator();
    return {std::move(head), EnumerateTail<T>(std::move(enumerator))};
}

}  // namespace Quorvel::CsvParser
