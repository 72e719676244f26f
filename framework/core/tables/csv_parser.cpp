#include "framework/core/tables/csv_parser.h"

#include <sstream>

#include "framework/core/text/unicode.h"

namespace Quorvel::CsvParser {
namespace {

/// Makes one record of a stream of UTF-8.
class RecordReader {
public:
    RecordReader(std::istream& input, char32_t delimiter, char32_t qualifier)
        : _input(input), _delimiter(delimiter), _qualifier(qualifier) {}

    std::optional<Record> Read() {
        while (const auto character = TakeCharacter()) {
            if (_quoted) {
                AddQuoted(*character);
            } else if (*character != U'\n' && (*character != U'\r' || !Skip(U'\n'))) {
                AddUnquoted(*character);
            } else if (HasContent()) {
                break;
            }
        }
        if (!HasContent()) return std::nullopt;
        EndField();
        return std::move(_record);
    }

private:
    bool HasContent() const { return !_record.empty() || !_field.empty(); }
    void EndField() { _record.push_back(Unicode::ToUtf8(std::exchange(_field, {}))); }

    void AddQuoted(char32_t character) {
        if (character != _qualifier || Skip(_qualifier)) {
            _field += character;
        } else {
            _quoted = false;
        }
    }

    void AddUnquoted(char32_t character) {
        if (_field.empty() && character == _qualifier) {
            _quoted = true;
        } else if (character == _delimiter) {
            EndField();
        } else if (!_field.empty() || !Unicode::IsWhiteSpace(character)) {
            _field += character;
        }
    }

    /// Takes the next character only if it is that one.
    bool Skip(char32_t expected) {
        _ahead = TakeCharacter();
        if (_ahead != expected) return false;
        _ahead.reset();
        return true;
    }

    std::optional<char32_t> TakeCharacter() {
        constexpr int ContinuationMask = 0xC0;
        constexpr int Continuation = 0x80;
        if (_ahead) return std::exchange(_ahead, std::nullopt);

        char lead = 0;
        if (!_input.get(lead)) return std::nullopt;
        std::string bytes(1, lead);
        while (static_cast<uint8_t>(lead) >= Continuation && (_input.peek() & ContinuationMask) == Continuation)
            bytes += static_cast<char>(_input.get());
        return Unicode::ToUtf32(bytes).front();
    }

    std::istream& _input;
    char32_t _delimiter;
    char32_t _qualifier;
    std::optional<char32_t> _ahead;
    Record _record;
    std::u32string _field;
    bool _quoted = false;
};

}  // namespace

Sequence<Record> Parse(std::string content, char32_t delimiter, char32_t qualifier) {
    return Sequence<Record>([content = std::move(content), delimiter, qualifier] {
        return [reader = std::make_shared<std::istringstream>(content), delimiter, qualifier] {
            return RecordReader(*reader, delimiter, qualifier).Read();
        };
    });
}

Sequence<Record> Parse(std::istream& reader, char32_t delimiter, char32_t qualifier) {
    return EnumerateTail<Record>(
        [&reader, delimiter, qualifier] { return RecordReader(reader, delimiter, qualifier).Read(); });
}

std::pair<std::optional<Record>, Sequence<Record>> ParseHeadAndTail(std::istream& reader, char32_t delimiter,
                                                                    char32_t qualifier) {
    return HeadAndTail(Parse(reader, delimiter, qualifier));
}

}  // namespace Quorvel::CsvParser
