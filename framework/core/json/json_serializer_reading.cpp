/*
 * Turns JSON text into objects by the declarations of their types. The text is first mended,
 * parsed and checked for depth as a whole; then one `Reader` walks the document, calling itself
 * for nested tokens with the types that the declarations give them. A converter for a type goes
 * before the built-in rules. The reader keeps the path to the current token, so that its own
 * errors tell where they arose. Keys that match no member are passed over, while a value that does
 * not fit its type ends the reading with an exception.
 */
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/core/json/enum_converters.h"
#include "framework/core/json/json_serializer.h"
#include "framework/core/reflection/reflection_extensions.h"
#include "framework/core/reflection/types.h"
#include "framework/core/text/string_extensions.h"
#include "framework/core/text/unicode.h"
#include "platform/runtime/scope_exit.h"

namespace Quorvel::JsonSerializer {
namespace {

/// Looks at each value once, without recursion, since the depth is what is not known yet.
void RequireDepthWithin(const Json& root) {
    std::vector<std::pair<const Json*, int>> open{{&root, 1}};
    while (!open.empty()) {
        const auto [value, depth] = open.back();
        open.pop_back();
        // Scalars are skipped before the check, so 64 nested arrays or objects pass with whatever
        // scalars the innermost holds, and a 65th fails.
        if (!value->is_structured()) continue;
        if (depth > MaxDepth) throw JsonError("The JSON text is nested too deeply.");
        for (const Json& element : *value) open.emplace_back(&element, depth + 1);
    }
}

Json Parse(std::string_view text) {
    // For an empty text or one of NULs alone the search gives `npos`, and adding 1 wraps it to 0,
    // which leaves an empty text.
    text = text.substr(0, text.find_last_not_of('\0') + 1);
    // Bad bytes read as U+FFFD. Only a text that has one is mended, in one pass that throws nothing, so a damaged file
    // costs no more than its length; the parser then stops at its first fault, which in a damaged save is at once.
    std::string mended;
    if (Unicode::FindInvalid(text)) {
        mended = Unicode::ToUtf8(Unicode::ToUtf32(text));
        text = mended;
    }
    // A blank text would be a parse error; as null it comes to mean that there is no value.
    if (StringExtensions::IsBlank(text)) return nullptr;
    try {
        // The parser's callback would bound the depth as it goes, but it looks through the whole of an array at the
        // end of each object in it, which makes a long list of objects quadratic.
        Json document = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
        // `Reader` recurses as deep as the document goes, so the depth must be settled before it
        // starts.
        RequireDepthWithin(document);
        return document;
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

// Serves one document. `Read` picks the method for a type, and those for containers and classes
// come back to it through `ReadAt`, which keeps `_path` in step.
class Reader {
public:
    explicit Reader(const JsonSettings& settings) : _settings(settings) {}

    /// No value stands for the type's zero.
    Object Read(const Json& token, const TypeInfo& type) {
        // Asked before the null checks below, so a converter decides for itself what a null means.
        // Its errors pass through as they are, without a path.
        if (const JsonConverter* converter = _settings.ConverterFor(type)) return converter->Read(token, type);
        switch (type.kind) {
            case TypeKind::Nullable: return token.is_null() ? Object() : ReadTarget(token, type);
            case TypeKind::List:
            case TypeKind::Set: return token.is_null() ? Object() : ReadList(token, type);
            case TypeKind::Dictionary: return token.is_null() ? Object() : ReadDictionary(token, type);
            case TypeKind::Class:
            case TypeKind::Interface: return token.is_null() ? Object() : ReadClass(token, type);
            default: return ReadScalar(token, type);
        }
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        // The path looks like "items/0/name", and is empty at the root.
        throw JsonError(fmt::format("{} Path '{}'.", problem, fmt::join(_path, "/")));
    }

    void Expect(bool isExpected, const Json& token, const TypeInfo& type) const {
        if (!isExpected) Fail(fmt::format("Cannot read {} as {}.", JsonToken::KindName(token), type.name));
    }

    Object ReadAt(std::string step, const Json& token, const TypeInfo& type) {
        _path.push_back(std::move(step));
        // Takes the step off on an exception too. `Fail` builds its message before that happens,
        // so the path is still whole there.
        const ScopeExit leave([this] { _path.pop_back(); });
        return Read(token, type);
    }

    Object ReadScalar(const Json& token, const TypeInfo& type) const {
        // The helpers called here know nothing of the path, so their errors are caught and raised
        // again with it.
        try {
            switch (type.kind) {
                case TypeKind::Boolean: return Object::Box(ReadBoolean(token, type));
                case TypeKind::Integer: return ReadInteger(token, type);
                // Takes one name or number. A list of flag names is refused here, and has to be
                // taken by a converter in `Read`.
                case TypeKind::Enum: return StringEnumConverter().Read(token, type);
                case TypeKind::Single: return Object::Box(JsonToken::ToFloat(token));
                case TypeKind::Double: return Object::Box(JsonToken::ToDouble(token));
                default:
                    if (token.is_structured()) JsonToken::ThrowUnexpected(token, type.name);
                    return Object::Box(JsonToken::ValueText(token));
            }
        } catch (const JsonError& error) {
            Fail(error.what());
        }
    }

    static bool ReadBoolean(const Json& token, const TypeInfo& type) {
        // An integer other than 0 is true. Text is compared in lower case, so "True" will do as
        // well.
        if (token.is_number_integer()) return token != 0;
        const std::string text = Unicode::ToLower(JsonToken::ValueText(token));
        if (text != "true" && text != "false") JsonToken::ThrowUnexpected(token, type.name);
        return text == "true";
    }

    static Object ReadInteger(const Json& token, const TypeInfo& type) {
        // An unsigned token may exceed the range of `int64_t`; its 64 bits are then carried in a
        // negative number, as 18446744073709551615 is in -1.
        const bool asUnsigned = type.isUnsigned && token.is_number_unsigned();
        const int64_t number = asUnsigned ? static_cast<int64_t>(token.get<uint64_t>()) : JsonToken::ToLong(token);
        const Object value = Object::FromInteger(type, number);
        // A number that does not come back unchanged was out of range, such as 300 for eight bits.
        // A negative number could pass that test in a 64-bit unsigned type, so it is refused
        // separately, unless it is the carried form of a large unsigned token.
        if (value.ToInteger() != number || (type.isUnsigned && !asUnsigned && number < 0))
            JsonToken::ThrowUnexpected(token, type.name);
        return value;
    }

    Object ReadTarget(const Json& token, const TypeInfo& nullable) {
        // The object read would have no owner.
        if (nullable.isBorrowing) Fail("A plain pointer cannot keep what is read.");
        return Read(token, nullable.Unwrapped());
    }

    Object ReadList(const Json& token, const TypeInfo& type) {
        Expect(token.is_array(), token, type);
        const Object list = type.Create();
        for (size_t i = 0; i < token.size(); ++i) {
            const Object element = ReadAt(std::to_string(i), token[i], type.ElementType());
            // A null for a class is dropped, so the list can be shorter than the array. For other
            // element types it is added as the type's zero, which keeps the positions.
            if (element || !type.ElementType().Is(TypeKind::Class)) list.Add(element);
        }
        return list;
    }

    Object ReadDictionary(const Json& token, const TypeInfo& type) {
        Expect(token.is_object(), token, type);
        const Object dictionary = type.Create();
        // `Add` takes the value first and the key second. The key is read as a JSON string of the
        // key type, so converters apply to keys as well.
        for (const auto& [key, element] : token.items())
            dictionary.Add(ReadAt(key, element, type.ElementType()), ReadAt(key, key, *type.genericArguments.front()));
        return dictionary;
    }

    Object ReadClass(const Json& token, const TypeInfo& declared) {
        Expect(token.is_object(), token, declared);
        // The class must be settled first, since the members and the constructor are those of the
        // class named by the tag, not of the declared one.
        const TypeInfo& type = ChooseClass(token, declared);
        const auto members = _settings.MembersOf(type);
        const ConstructorInfo* constructor = FindJsonConstructor(type);
        const Object object = constructor ? constructor->invoke(ReadArguments(token, *constructor)) : type.Create();

        for (const auto& [key, value] : token.items()) {
            const MemberInfo* member = FindMember(members, key);
            // What the constructor took is not set again. A type tag ends here too, unless a
            // member has its name.
            if (!member || !member->CanWrite() || (constructor && TakesKey(*constructor, key))) continue;
            // Where nulls are left out, one that is there all the same counts as missing.
            if (value.is_null() && _settings.omitDefaults) continue;
            // When defaults are not omitted, a null arrives here and is read by the rules of the
            // member's type.
            member->SetValue(object, ReadAt(key, value, *member->type));
        }
        return object;
    }

    const TypeInfo& ChooseClass(const Json& object, const TypeInfo& declared) const {
        const TypeInfo* type = &declared;
        // The tag counts only as the first key; further back it is treated like an ordinary key.
        if (_settings.typeTags && !object.empty() && object.begin().key() == TypeTagKey) {
            const std::string tag = JsonToken::ValueText(object.front());
            type = Types::GetType(tag);
            if (!type) Fail(fmt::format("Cannot find type '{}'.", tag));
            // Checked before anything is created, so the text cannot put an unrelated class in the
            // member's place.
            if (!declared.IsAssignableFrom(*type)) Fail(fmt::format("Type '{}' is not a {}.", tag, declared.name));
        }
        // Tested on the chosen class, so an interface can be read as long as the tag names a
        // concrete class.
        if (type->isAbstract) Fail(fmt::format("Cannot create {}: it is an interface or abstract.", type->name));
        return *type;
    }

    // The first marked constructor wins. Null means that the object is made by `Create` and filled
    // through its members.
    static const ConstructorInfo* FindJsonConstructor(const TypeInfo& type) {
        const auto marked = std::ranges::find_if(type.constructors, [](const ConstructorInfo& constructor) {
            return ReflectionExtensions::HasAttribute<JsonConstructorAttribute>(constructor);
        });
        return marked == type.constructors.end() ? nullptr : &*marked;
    }

    static bool TakesKey(const ConstructorInfo& constructor, std::string_view key) {
        // Must compare names as `ReadArguments` does; otherwise a key could be used twice or be
        // lost.
        return std::ranges::any_of(constructor.parameters, [key](const ParameterInfo& parameter) {
            return Unicode::EqualsIgnoreCase(parameter.name, key);
        });
    }

    std::vector<Object> ReadArguments(const Json& object, const ConstructorInfo& constructor) {
        std::vector<Object> arguments;
        for (const ParameterInfo& parameter : constructor.parameters) {
            // Stays without a value when no key matches, which stands for the zero of the
            // parameter's type.
            Object& argument = arguments.emplace_back();
            for (const auto& [key, value] : object.items()) {
                // If several keys differ only in case, the last one wins.
                if (Unicode::EqualsIgnoreCase(parameter.name, key)) argument = ReadAt(key, value, *parameter.type);
            }
        }
        return arguments;
    }

    const MemberInfo* FindMember(const std::vector<const MemberInfo*>& members, std::string_view key) const {
        const MemberInfo* found = nullptr;
        for (const MemberInfo* member : members) {
            if (!Unicode::EqualsIgnoreCase(member->name, key)) continue;
            // The key as the settings would write it wins at once; otherwise the first member that
            // matches without regard to case is taken. `KeyFor` thus only decides between members
            // whose names already match the key in that way.
            if (_settings.KeyFor(member->name) == key) return member;
            if (!found) found = member;
        }
        return found;
    }

    const JsonSettings& _settings;
    /// The keys and indexes that lead to the token being read.
    std::vector<std::string> _path;
};

}  // namespace

Object DeserializeObject(std::string_view text, const TypeInfo& type, const JsonSettings& settings) {
    const Json document = Parse(text);
    // `Read` may give the target of a nullable type or a class derived from the declared one, so
    // the result is converted to the type that was asked for.
    return document.is_null() ? Object() : Reader(settings).Read(document, type).ConvertTo(type);
}

}  // namespace Quorvel::JsonSerializer
