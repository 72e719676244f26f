#include "platform/text/rich_text.h"

#include <charconv>
#include <string>

#include <utf8.h>

#include "platform/runtime/html_color.h"

namespace Platform {
namespace {

/// Keeps a mistyped size tag from asking for a glyph as large as a house.
constexpr float LargestScale = 20;

struct Tag {
    std::string_view name;
    std::string_view value;
    size_t length;
};

/// The tag that `text` starts with: `<`, perhaps `/`, a letter, and all up to `>` within the line.
std::optional<Tag> ReadTag(std::string_view text) {
    if (!text.starts_with('<')) return std::nullopt;
    const size_t end = text.find_first_of("<>\n", 1);
    if (end == std::string_view::npos || text[end] != '>') return std::nullopt;

    const char first = text[text[1] == '/' ? 2 : 1];
    if ((first < 'a' || first > 'z') && (first < 'A' || first > 'Z')) return std::nullopt;

    const std::string_view body = text.substr(1, end - 1);
    const size_t equals = body.find('=');
    return Tag{body.substr(0, equals), equals == std::string_view::npos ? "" : body.substr(equals + 1), end + 1};
}

std::optional<float> ReadScale(std::string_view value, float size) {
    float number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    const float scale = number / (value.ends_with('%') ? 100 : size);
    if (scale > 0) return std::min(scale, LargestScale);
    return std::nullopt;
}

/// The colours and sizes that are open. A tag with a bad value repeats the one around it, to be closed like any other.
class OpenTags {
public:
    explicit OpenTags(float size) : _size(size) {}

    void Apply(const Tag& tag) {
        if (tag.name == "color") {
            const auto color = ParseHtmlColor(tag.value);
            _colors.push_back(color ? color : _colors.back());
        } else if (tag.name == "size") {
            _scales.push_back(ReadScale(tag.value, _size).value_or(_scales.back()));
        } else if (tag.name == "/color" && _colors.size() > 1) {
            _colors.pop_back();
        } else if (tag.name == "/size" && _scales.size() > 1) {
            _scales.pop_back();
        }
    }

    StyledCharacter Style(char32_t code) const { return {code, _scales.back(), _colors.back()}; }

private:
    float _size;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    std::vector<float> _scales{1};
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float size) {
    const std::string valid = utf8::replace_invalid(text);
    std::vector<StyledCharacter> characters;
    OpenTags open(size);
    for (auto next = valid.begin(); next != valid.end();) {
        if (const auto tag = ReadTag({next, valid.end()})) {
            open.Apply(*tag);
            next += static_cast<ptrdiff_t>(tag->length);
        } else {
            characters.push_back(open.Style(utf8::next(next, valid.end())));
        }
    }
    return characters;
}

}  // namespace Platform
