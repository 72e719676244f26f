// The reader of the JSON under content/. Whatever is wrong raises `ContentError` naming the file and the key, and so
// does a key that the reading code never asked for:
//
//     const Cat cat = ReadContent(path, [](const ContentNode& root) {
//         return Cat{.name = root["name"].Text(), .price = root.Int("price", 0), .face =
//         root["face"].As(Sprites::Get)};
//     });
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/enum_from_string.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/errors.h"
#include "platform/runtime/math.h"

namespace Platform {

/// One value of a document. Cheap to copy.
class ContentNode {
public:
    /// The root of a document. `name` stands for the file in messages. Prefer `ReadContent`.
    static ContentNode Parse(std::string_view text, std::string name);
    static ContentNode Load(const std::filesystem::path& path);

    bool IsNull() const;
    bool IsText() const;
    bool IsList() const;

    std::string Text() const;
    int Int() const;
    float Float() const;
    bool Bool() const;
    /// From [x, y].
    Vector2 Vector() const;
    /// From "#rrggbb" or "#rrggbbaa".
    Color Rgba() const;

    /// From the name of a value of an enumeration that has `BOOST_DESCRIBE_ENUM`.
    template <class E>
    E Enum() const {
        E value{};
        if (!boost::describe::enum_from_string(Text().c_str(), value)) Fail("unknown value '" + Text() + "'");
        return value;
    }

    /// What this text names: `lookUp` is given the text, and its `ContentError` gains the file and the key.
    template <class LookUp>
    auto As(LookUp lookUp) const {
        const std::string name = Text();
        try {
            return lookUp(name);
        } catch (const ContentError& error) {
            Fail(error.what());
        }
    }

    // Objects

    /// A member that must be there.
    ContentNode operator[](std::string_view key) const;
    std::optional<ContentNode> Find(std::string_view key) const;

    /// Members that may be left out.
    std::string Text(std::string_view key, std::string fallback) const;
    int Int(std::string_view key, int fallback) const;
    float Float(std::string_view key, float fallback) const;
    bool Bool(std::string_view key, bool fallback) const;

    /// For an object whose keys are data: all its members in the file's order, each knowing its `Key`.
    std::vector<ContentNode> Members() const;
    /// Those of a member that may be left out.
    std::vector<ContentNode> Members(std::string_view key) const;
    const std::string& Key() const { return _key; }

    // Lists

    std::vector<ContentNode> Items() const;
    /// Those of a member that may be left out.
    std::vector<ContentNode> Items(std::string_view key) const;

    /// What `read` makes of each item.
    template <class Read>
    auto List(Read read) const {
        std::vector<std::decay_t<std::invoke_result_t<Read&, const ContentNode&>>> values;
        for (const ContentNode& item : Items()) values.push_back(read(item));
        return values;
    }

    std::vector<std::string> Texts() const;

    // Validation

    /// Raises "FILE: KEY: PROBLEM", the key being the whole way here, such as "levels[3].speed".
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails at the first key at or below this value that has not been asked for.
    void RejectUnreadKeys() const;

private:
    struct Document;

    ContentNode(std::shared_ptr<Document> document, const nlohmann::ordered_json& value, std::string key = {});

    void Require(bool isOfKind, std::string_view kind) const;

    std::shared_ptr<Document> _document;
    const nlohmann::ordered_json* _value;
    std::string _key;
};

/// Gives what `read` makes of the file's root, once it has proved to know every key.
template <class Read>
auto ReadContent(const std::filesystem::path& path, Read read) {
    const ContentNode root = ContentNode::Load(path);
    if constexpr (std::is_void_v<std::invoke_result_t<Read&, const ContentNode&>>) {
        read(root);
        root.RejectUnreadKeys();
    } else {
        auto result = read(root);
        root.RejectUnreadKeys();
        return result;
    }
}

}  // namespace Platform
