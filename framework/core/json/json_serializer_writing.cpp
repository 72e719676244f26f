/*
 * Turns a reflected object into JSON text by building the whole Json tree first and dumping it
 * once at the end. Write is the hub: it tries a converter, then picks by the type's kind, and
 * lists, dictionaries and classes call it again for their contents. JsonSettings decides
 * converters, members and keys. The stack _open holds the path from the root to the value at hand
 * and serves the loop check, the depth limit and the choice of type tags.
 */
#include <algorithm>

#include <fmt/format.h>

#include "framework/core/json/json_converter.h"
#include "framework/core/json/json_serializer.h"
#include "framework/core/reflection/module.h"
#include "platform/runtime/scope_exit.h"

namespace Quorvel::JsonSerializer {
namespace {

// As the indent of dump, -1 puts the document on one line, while 0 would still break lines.
constexpr int NoIndent = -1;
constexpr int IndentWidth = 2;

class Writer {
public:
    explicit Writer(const JsonSettings& settings) : _settings(settings) {}

    Json Write(const Object& held) {
        // Both are needed further on: held gives the declared type and value the actual one, and
        // WriteClass compares them for the tag.
        const Object value = held.Unwrapped();
        if (!value) return nullptr;
        const TypeInfo& type = value.Type();
        // A converter comes before the kind, so it can replace the form even of a number or a
        // list. A converted value is not pushed on _open.
        if (const JsonConverter* converter = _settings.ConverterFor(type)) return converter->Write(value);

        switch (type.kind) {
            case TypeKind::Boolean: return value.As<bool>();
            case TypeKind::Integer: return WriteInteger(value);
            case TypeKind::Enum: return static_cast<int32_t>(value.ToInteger());
            case TypeKind::Single: return JsonToken::FromFloat(value.As<float>());
            case TypeKind::Double: return JsonToken::FromDouble(value.As<double>());
            case TypeKind::Text: return value.As<std::string>();
            case TypeKind::Nullable: return Write(value);
            default: return WriteNested(value, held.Type().Unwrapped());
        }
    }

private:
    static Json WriteInteger(const Object& value) {
        // The signed result is taken back as bits for an unsigned type: -1 becomes
        // 18446744073709551615.
        return value.Type().isUnsigned ? Json(static_cast<uint64_t>(value.ToInteger())) : Json(value.ToInteger());
    }

    Json WriteNested(const Object& value, const TypeInfo& declared) {
        const TypeInfo& type = value.Type();
        // Only enclosing values are compared, so one object may appear twice side by side. The
        // check has to come before the push, or a value would find itself.
        if (std::ranges::count(_open, value) > 0)
            throw JsonError(fmt::format("Self referencing loop detected with type '{}'.", type.fullName));
        // One level is left for the array that a converter may write.
        if (std::ssize(_open) + 1 >= MaxDepth) throw JsonError("The value is nested too deeply to be read back.");

        _open.push_back(value);
        // Runs once the result is built or an error leaves, so nested calls still find this value
        // in _open and its later siblings do not.
        const ScopeExit close([this] { _open.pop_back(); });
        if (type.Is(TypeKind::List) || type.Is(TypeKind::Set)) return WriteList(value);
        return type.Is(TypeKind::Dictionary) ? WriteDictionary(value) : WriteClass(value, declared);
    }

    Json WriteList(const Object& list) {
        // Starting from array() makes an empty list [] rather than null.
        Json elements = Json::array();
        for (const Object& element : list.Contents()) elements.push_back(Write(element));
        return elements;
    }

    Json WriteDictionary(const Object& dictionary) {
        const std::vector<Object> contents = dictionary.Contents();
        Json entries = Json::object();
        // Contents alternates: the key stands at i and its value at i + 1.
        for (size_t i = 0; i < contents.size(); i += 2) {
            // The key passes through Write so that converters apply to it, and then becomes text.
            // KeyFor can merge different keys: in camel case "Name" and "name" both give "name",
            // which raises the error below.
            const std::string key = _settings.KeyFor(JsonToken::ValueText(Write(contents[i])));
            if (!entries.emplace(key, Write(contents[i + 1])).second)
                throw JsonError(fmt::format("Two keys of a dictionary would both be written as '{}'.", key));
        }
        return entries;
    }

    Json WriteClass(const Object& value, const TypeInfo& declared) {
        const auto members = _settings.MembersOf(value.Type());
        Json object = Json::object();
        // Value itself is already in _open, so a size of 1 means the root, which gets no tag. Set
        // before the members, the tag stays first, since ordered_json keeps insertion order.
        if (_settings.typeTags && value.Type() != declared && _open.size() > 1)
            object[TypeTagKey] = TagOf(value.Type(), declared);

        for (const MemberInfo* member : members) {
            // An existing key is left alone by emplace, so of two members with the same key the
            // first in the order of MembersOf is written.
            const Object memberValue = member->GetValue(value);
            if (!_settings.omitDefaults || !IsDefault(memberValue))
                object.emplace(_settings.KeyFor(member->name), Write(memberValue));
        }
        return object;
    }

    static std::string TagOf(const TypeInfo& type, const TypeInfo& declared) {
        if (!declared.IsAssignableFrom(type)) {
            throw JsonError(fmt::format("{} could not be read back: it is not declared to derive from {}.",
                                        type.fullName, declared.fullName));
        }
        return fmt::format("{}, {}", type.fullName, type.module->Name());
    }

    bool IsDefault(const Object& value) const {
        const TypeInfo& type = value.Type();
        // The equality of a class that is written member by member need not cover them all.
        if (type.Is(TypeKind::Class) && !_settings.ConverterFor(type)) return false;
        // A type without an isZero operation never counts as default and is written even under
        // omitDefaults.
        return type.operations.isZero && type.operations.isZero(value.Address());
    }

    // Held by reference, so the settings must outlive the writer.
    const JsonSettings& _settings;
    /// The objects and lists that are being written, outermost first.
    std::vector<Object> _open;
};

}  // namespace

std::string SerializeObject(const Object& value, const JsonSettings& settings) {
    const int indent = settings.formatting == JsonFormatting::Indented ? IndentWidth : NoIndent;
    // Non-ASCII text stays as UTF-8, and invalid bytes become U+FFFD where dump would throw by
    // default.
    return Writer(settings).Write(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Quorvel::JsonSerializer
