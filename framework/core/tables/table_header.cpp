#include "framework/core/tables/table_header.h"

#include "framework/core/text/unicode.h"

namespace Quorvel {

bool TableHeader::TryAdd(std::string name, size_t index) {
    if (!_indexes.emplace(KeyOf(name), index).second) return false;
    _columns.push_back({std::move(name), index});
    return true;
}

std::optional<size_t> TableHeader::Find(std::string_view name) const {
    const auto found = _indexes.find(KeyOf(name));
    return name.empty() || found == _indexes.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> TableHeader::Names() const {
    std::vector<std::string> names;
    names.reserve(_columns.size());
    for (const Column& column : _columns) names.push_back(column.name);
    return names;
}

std::string TableHeader::KeyOf(std::string_view name) const {
    return _letterCase == LetterCase::Ignored ? Unicode::ToLower(name) : std::string(name);
}

}  // namespace Quorvel
