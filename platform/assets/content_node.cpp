/*
 * Turns JSON text into a tree that is read through light nodes, each a pointer into one shared
 * `Document`. Reading goes from `Parse` down through `Find`, `Members` and `Items`, which make
 * child nodes, to the typed getters, which check the kind of a value before converting it. `Find`
 * and `Members` also record the addresses of the object members they hand out. `RejectUnreadKeys`
 * later walks the tree and fails at a member that was not recorded, so it must come after the
 * reading.
 */
#include "platform/assets/content_node.h"

#include <set>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/files.h"
#include "platform/runtime/html_color.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

/// The way from `from` down to `target`, as ".levels[3].speed". Only a failure needs it, so nodes do not carry it.
std::optional<std::string> WayTo(const Json& from, const Json* target) {
    // Compares addresses, since equal values may stand in several places. For `speed` in
    // {"levels": [{"speed": 5}]} the calls return "", ".speed", "[0].speed" and
    // ".levels[0].speed", from the innermost out.
    if (&from == target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& entry : from.items()) {
        if (const auto rest = WayTo(entry.value(), target))
            return (from.is_array() ? "[" + entry.key() + "]" : "." + entry.key()) + *rest;
    }
    return std::nullopt;
}

/// The library would let the last of two equal keys win in silence.
Json ParseWithoutRepeatedKeys(std::string_view text, const std::string& name) {
    // One set for each object still open, the innermost last. In {"a": {"a": 1}} the inner key
    // goes into a second set and is no repeat; {"a": 1, "a": 2} fails at the second key.
    std::vector<std::set<std::string>> openObjects;
    return Json::parse(text, [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second)
            throw ContentError(fmt::format("{}: {}: the key is given twice", name, parsed.get<std::string>()));
        return true;
    });
}

}  // namespace

// Shared by the nodes of one text, which keep it alive. They and `askedFor` hold addresses inside
// `root`, so `root` must not change once the first node exists.
struct ContentNode::Document {
    std::string name;
    Json root;
    std::unordered_set<const Json*> askedFor;

    const Json* FirstUnread(const Json& value) const {
        if (!value.is_structured()) return nullptr;
        for (const Json& child : value) {
            // List items have no key to ask for, so they are only searched further. A member is
            // tested before what lies below it, so an unread object is reported itself rather than
            // its first key.
            if (value.is_object() && !askedFor.contains(&child)) return &child;
            if (const Json* unread = FirstUnread(child)) return unread;
        }
        return nullptr;
    }
};

ContentNode::ContentNode(std::shared_ptr<Document> document, const Json& value, std::string key)
    : _document(std::move(document)), _value(&value), _key(std::move(key)) {}

ContentNode ContentNode::Parse(std::string_view text, std::string name) {
    const auto document = std::make_shared<Document>();
    document->name = std::move(name);
    try {
        document->root = ParseWithoutRepeatedKeys(text, document->name);
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", document->name, error.what()));
    }
    return {document, document->root};
}

ContentNode ContentNode::Load(const std::filesystem::path& path) {
    try {
        return Parse(Files::ReadText(path), path.string());
    } catch (const IoError& error) {
        throw ContentError(error.what());
    }
}

bool ContentNode::IsNull() const {
    return _value->is_null();
}

bool ContentNode::IsText() const {
    return _value->is_string();
}

bool ContentNode::IsList() const {
    return _value->is_array();
}

std::string ContentNode::Text() const {
    Require(IsText(), "a text");
    return _value->get<std::string>();
}

int ContentNode::Int() const {
    using Limits = std::numeric_limits<int>;
    // Refuses 3.0 as well, since the library stores it as floating point.
    Require(_value->is_number_integer(), "a whole number");
    // Checked as a double, before the conversion to int could change the value. A double holds
    // both limits of a 32-bit int exactly: 2147483647 passes and 2147483648 fails.
    if (const auto number = _value->get<double>(); number < Limits::min() || number > Limits::max())
        Fail("the number is too large");
    return _value->get<int>();
}

float ContentNode::Float() const {
    Require(_value->is_number(), "a number");
    if (std::abs(_value->get<double>()) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return _value->get<float>();
}

bool ContentNode::Bool() const {
    Require(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

Vector2 ContentNode::Vector() const {
    Require(IsList() && _value->size() == 2, "[x, y]");
    const std::vector<ContentNode> items = Items();
    return {items[0].Float(), items[1].Float()};
}

Color ContentNode::Rgba() const {
    if (const std::optional<Color> color = ParseHtmlColor(Text())) return *color;
    Fail("expected a colour such as \"#ff9f43\"");
}

ContentNode ContentNode::operator[](std::string_view key) const {
    if (auto member = Find(key)) return *std::move(member);
    Fail(fmt::format("the key '{}' is missing", key));
}

std::optional<ContentNode> ContentNode::Find(std::string_view key) const {
    Require(_value->is_object(), "an object");
    const auto member = _value->find(std::string(key));
    if (member == _value->end()) return std::nullopt;
    // Records the address of the stored value, which `FirstUnread` meets again when it walks the
    // same tree.
    _document->askedFor.insert(&*member);
    return ContentNode(_document, *member, member.key());
}

std::string ContentNode::Text(std::string_view key, std::string fallback) const {
    const auto member = Find(key);
    return member ? member->Text() : std::move(fallback);
}

// A key given as null is present, so it fails in `Int()` instead of taking the fallback.
int ContentNode::Int(std::string_view key, int fallback) const {
    const auto member = Find(key);
    return member ? member->Int() : fallback;
}

float ContentNode::Float(std::string_view key, float fallback) const {
    const auto member = Find(key);
    return member ? member->Float() : fallback;
}

bool ContentNode::Bool(std::string_view key, bool fallback) const {
    const auto member = Find(key);
    return member ? member->Bool() : fallback;
}

std::vector<ContentNode> ContentNode::Members() const {
    Require(_value->is_object(), "an object");
    std::vector<ContentNode> members;
    for (const auto& member : _value->items()) {
        // Marks the members themselves only; the keys of objects inside them must still be asked
        // for.
        _document->askedFor.insert(&member.value());
        members.push_back({_document, member.value(), member.key()});
    }
    return members;
}

std::vector<ContentNode> ContentNode::Members(std::string_view key) const {
    const auto member = Find(key);
    return member ? member->Members() : std::vector<ContentNode>();
}

std::vector<ContentNode> ContentNode::Items() const {
    Require(IsList(), "a list");
    std::vector<ContentNode> items;
    items.reserve(_value->size());
    for (const Json& item : *_value) items.push_back({_document, item});
    return items;
}

std::vector<ContentNode> ContentNode::Items(std::string_view key) const {
    const auto member = Find(key);
    return member ? member->Items() : std::vector<ContentNode>();
}

std::vector<std::string> ContentNode::Texts() const {
    return List([](const ContentNode& item) { return item.Text(); });
}

void ContentNode::Fail(std::string_view problem) const {
    // The root's way is empty, which gives "FILE: PROBLEM". Otherwise the dot before a first key
    // goes, so ".levels[3].speed" reads "levels[3].speed".
    std::string way = WayTo(_document->root, _value).value_or("");
    if (way.starts_with('.')) way.erase(0, 1);
    throw ContentError(fmt::format("{}: {}{}{}", _document->name, way, way.empty() ? "" : ": ", problem));
}

void ContentNode::RejectUnreadKeys() const {
    // Fails from a node made for the unread value, so that the message names its key and not this
    // node's.
    if (const Json* unread = _document->FirstUnread(*_value)) ContentNode(_document, *unread).Fail("unknown key");
}

void ContentNode::Require(bool isOfKind, std::string_view kind) const {
    if (!isOfKind) Fail(fmt::format("expected {}", kind));
}

}  // namespace Platform
