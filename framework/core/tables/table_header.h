// Column names in the order in which they were added, each with the position of what it names.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/quorvel.h"

namespace Quorvel {

class TableHeader {
public:
    enum class LetterCase { Ignored, Matters };

    struct Column {
        std::string name;
        size_t index;

        bool operator==(const Column&) const = default;
    };

    explicit TableHeader(LetterCase letterCase = LetterCase::Ignored) : _letterCase(letterCase) {}

    /// Answers false, and changes nothing, when the name is taken.
    bool TryAdd(std::string name, size_t index);
    /// The empty name is never found.
    std::optional<size_t> Find(std::string_view name) const;

    const std::vector<Column>& Columns() const { return _columns; }
    std::vector<std::string> Names() const;

private:
    std::string KeyOf(std::string_view name) const;

    LetterCase _letterCase;
    std::vector<Column> _columns;
    std::map<std::string, size_t> _indexes;
};

}  // namespace Quorvel
