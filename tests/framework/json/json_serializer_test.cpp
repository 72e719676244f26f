/*
 * Tests the serializer as a whole, with small types declared in a module of their own.
 * DeclareTypes gives the stored names, and the fixture registers them before each test that uses
 * them. Write and Read go through the save rules: camel-case keys, default values left out, and a
 * type tag where the static type is an interface. Many tests write what they have just read, so a
 * value lost on either side shows up in the text. The later ones feed damaged, oversized or deeply
 * nested text and expect an exception or a repaired value.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/core/json/opt_in_contract_resolver.h"
#include "framework/core/reflection/module.h"
#include "framework/db/db_entity_id.h"
#include "tests/framework/json/json_test.h"

namespace Quorvel::JsonTesting {
namespace {

using ::testing::HasSubstr;

BOOST_DEFINE_ENUM_CLASS(State, Open, Visible, Cleanness)

struct ISegment {
    virtual ~ISegment() = default;
};

struct Cat {
    DbEntityId id;
    int adsViewed = 0;
    State state = State::Open;
};

struct Counted {
    virtual ~Counted() = default;
    int count = 0;
};

/// Its interface is not its first base, so a careless cast would miss it.
struct Cats : Counted, ISegment {
    std::optional<std::vector<Cat>> catsList;
    std::string title;
    std::shared_ptr<ISegment> next;
    int unsaved = 0;
};

// Implements the interface but is missing from DeclareTypes, so there is no name to write as its
// type tag.
struct Undeclared : ISegment {};

// Declared, but not an ISegment. The counter is shared by the whole run and shows whether a wrong
// tag led to construction.
struct Stranger {
    static inline int made = 0;
    Stranger() { ++made; }
};

struct Profile {
    int version = 0;
    int64_t time = 0;
    std::vector<std::shared_ptr<ISegment>> segments;
};

// Its initial values differ from zero, which separates "missing in the text" from "equal to the
// type's default". The const field can be neither read nor written.
struct Odd {
    const int fixed = 7;
    int lives = 9;
    int cleanness = 0;
    int Size() const { return lives; }
};

struct GetterOnly : Odd {};

// The private constructor is reachable through the friend alone.
class Sealed {
    friend TypeAccess;
    Sealed() = default;

public:
    int value = 0;
};

// The constructor adds a mark to the name, so a test can see that the text went through it and was
// not assigned to the field.
struct Document {
    Document(std::string documentName, int pages) : name(std::move(documentName) + "!"), size(pages) {}
    std::string name;
    int size;
    bool isDraft = false;
};

void DeclareTypes(Module& module) {
    // The stored name begins with a Cyrillic letter that looks like a Latin C but takes two bytes
    // in UTF-8. Retyping it in Latin would break the match with stored text.
    module.Enum<State>("Game.State").Member(State::Cleanness, "Сleanness");
    module.Class<Cat>("Game.Cat").Data("Id", &Cat::id).Data("AdsViewed", &Cat::adsViewed).Data("State", &Cat::state);
    module.Class<Counted>("Game.Counted").Data("Count", &Counted::count);
    module.Class<Cats>("Game.Cats")
        .Base<Counted>()
        .Implements<ISegment>()
        .Data("CatsList", &Cats::catsList)
        .Data("Title", &Cats::title)
        .Data("Next", &Cats::next)
        .Field("Unsaved", &Cats::unsaved);
    module.Class<Stranger>("Game.Stranger");
    module.Class<Profile>("Game.Profile")
        .Data("Version", &Profile::version)
        .Data("Time", &Profile::time)
        .Data("Segments", &Profile::segments);
    module.Class<Odd>("Game.Odd")
        .Data("Fixed", &Odd::fixed)
        .Data("Lives", &Odd::lives)
        .Data("Сleanness", &Odd::cleanness);
    module.Class<GetterOnly>("Game.GetterOnly").Property("Size", &Odd::Size, nullptr, DataMemberAttribute{});
    module.Class<Sealed>("Game.Sealed").Data("Value", &Sealed::value);
    module.Class<Document>("Game.Document")
        .Data("Name", &Document::name)
        .Data("IsDraft", &Document::isDraft)
        .Constructor<std::string, int>({"name", "pages"}, JsonConstructorAttribute{});
}

struct JsonSerializerTest : ::testing::Test {
    // The module name given here is the part after the comma in a type tag.
    JsonSerializerTest() { Types::Register("GameModule", DeclareTypes); }
};

TEST_F(JsonSerializerTest, ProfileHasItsExactFormAndReadsBack) {
    const auto cats = std::make_shared<Cats>();
    // The first cat has nothing but its id, so its zero count and its Open state must be missing
    // from the text.
    cats->catsList = {{DbEntityId("Marcus")}, {DbEntityId("Tom"), 2, State::Visible}};
    cats->count = 3;
    cats->unsaved = 4;
    // The time is beyond 2^53, so it comes back exactly only if it does not pass through a double.
    const std::string text = Write(Profile{12, 640'000'000'000'000'001, {cats, nullptr}});

    // Members of the class come before those of its base, and the null segment keeps its place in
    // the list.
    EXPECT_EQ(text, R"({"version":12,"time":640000000000000001,"segments":[{"$type":"Game.Cats, GameModule",)"
                    R"("catsList":[{"id":"Marcus"},{"id":"Tom","adsViewed":2,"state":"Visible"}],"count":3},null]})");
    const auto read = Read<Profile>(text);
    EXPECT_EQ(Write(read), text);
    EXPECT_EQ(dynamic_cast<Cats&>(*read.segments[0]).count, 3);
}

TEST_F(JsonSerializerTest, AbsentListDiffersFromEmptyOne) {
    // The optional keeps the two apart: without a value the key is left out, while an empty list
    // is written as [].
    for (const char* text : {"{}", R"({"catsList":[]})"}) EXPECT_EQ(Write(Read<Cats>(text)), text);
    EXPECT_EQ(Write(Read<Cats>(R"({"catsList":null})")), "{}");
    // A null cannot become a Cat, so it is dropped and one element is left of two.
    EXPECT_EQ(Write(Read<Cats>(R"({"catsList":[null,{}]})")), R"({"catsList":[{}]})");
}

TEST_F(JsonSerializerTest, KeysMatchIgnoringCaseAndMissingOnesKeepTheConstructorsValue) {
    // The key matches in another case, Cyrillic letter included. The const field stays out, and
    // lives keeps its 9, which is written because the comparison is with zero and not with the
    // initial value.
    EXPECT_EQ(Write(Read<Odd>(R"({"СLEANNESS":2,"fixed":1,"other":[{}]})")), R"({"lives":9,"сleanness":2})");
    EXPECT_EQ(Read<Cats>(R"({"unsaved":1})").unsaved, 0);
}

TEST_F(JsonSerializerTest, CamelCaseLowersOnlyTheLeadingCapitals) {
    // In a run of capitals the last one stays if a small letter follows, as the S in UIScene does.
    // A name that starts with a small letter is left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"Id", "id"}, {"ID", "id"}, {"UIScene", "uiScene"}, {"aB", "aB"}, {"MaxСleanness", "maxСleanness"}, {"", ""}};
    for (const auto& [name, key] : cases) EXPECT_EQ(OptInContractResolver::ToCamelCase(name), key);

    using Amounts = std::map<std::string, double>;
    // The keys of a map are lowered as well, but its zero values are kept. Two keys that become
    // the same are an error, since one of them would be lost.
    EXPECT_EQ(Write(Amounts{{"Hard", 0}, {"Soft", 1.5}}), R"({"hard":0.0,"soft":1.5})");
    EXPECT_THROW(Write(Amounts{{"Soft", 1}, {"soft", 2}}), JsonError);
    EXPECT_EQ((Read<std::map<int, State>>(R"({"4":"visible"})").at(4)), State::Visible);
}

TEST_F(JsonSerializerTest, BadTypeTagsFailBeforeAnythingIsConstructed) {
    // The tag must be the first member: further back, it gives the same error as no tag at all.
    // After that the type must exist in the named module and must implement the interface.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"count":1})", "interface or abstract"},
        {R"({"count":1,"$type":"Game.Cats, GameModule"})", "interface or abstract"},
        {R"({"$type":"Game.Dogs, GameModule"})", "Cannot find type"},
        {R"({"$type":"Game.Cats, Elsewhere"})", "Cannot find type"},
        {R"({"$type":7})", "Cannot find type"},
        {R"({"$type":"Game.Stranger, GameModule"})", "is not a ISegment"},
    };
    for (const auto& [text, problem] : cases)
        EXPECT_THAT(ReadError<std::shared_ptr<ISegment>>(text), HasSubstr(problem)) << text;
    EXPECT_EQ(Stranger::made, 0);
}

TEST_F(JsonSerializerTest, WhatCouldNotBeReadBackIsNotWritten) {
    EXPECT_THROW(Write(Profile{.segments = {std::make_shared<Undeclared>()}}), JsonError);

    const auto loop = std::make_shared<Cats>();
    loop->next = loop;
    EXPECT_THAT(MessageOfError<JsonError>([&] { Write(loop); }), HasSubstr("loop"));
    // Breaks the cycle of shared pointers, which would otherwise keep the object alive for good.
    loop->next = nullptr;

    Cats chain;
    // Each step wraps the chain in one more object. If the limit were 5, the steps for 2, 3 and 4
    // would give four nested objects, which pass; the next one makes five and is refused.
    for (int depth = 2; depth < JsonSerializer::MaxDepth; ++depth) chain.next = std::make_shared<Cats>(chain);
    EXPECT_NO_THROW(Read<Cats>(Write(chain)));
    chain.next = std::make_shared<Cats>(chain);
    EXPECT_THROW(Write(chain), JsonError);
}

TEST_F(JsonSerializerTest, PropertyWithoutSetterFailsEveryTime) {
    const JsonSettings settings = SaveRules();
    const char* message = "Cannot serialize Game.GetterOnly.Size: property must be writeable (at least private setter)";
    // The same settings are used for writing and then for reading, so the first failure must not
    // leave a half-built description behind. Reading fails even though the text does not mention
    // the property.
    EXPECT_EQ(MessageOfError<StateError>([&] { JsonSerializer::Serialize(GetterOnly(), settings); }), message);
    EXPECT_EQ(MessageOfError<StateError>([&] { JsonSerializer::Deserialize<GetterOnly>("{}", settings); }), message);
}

TEST_F(JsonSerializerTest, ObjectsAreMadeByPrivateAndMarkedConstructors) {
    EXPECT_EQ(Read<Sealed>(R"({"value":3})").value, 3);
    // The name reaches its parameter despite the capitals, the missing page count becomes 0, and
    // the remaining member is set after construction.
    const auto document = Read<Document>(R"({"isDraft":true,"NAME":"a"})");
    EXPECT_EQ(std::tuple(document.name, document.size, document.isDraft), std::tuple("a!", 0, true));
}

TEST_F(JsonSerializerTest, NumbersThatDoNotFitFailWithTheirPath) {
    // These are one step beyond either end of an int, then 2^64 - 1, which would turn into -1 if
    // its upper bits were cut off, and values that are no whole number.
    for (const char* number :
         {"2147483648", "-2147483649", "18446744073709551615", "1.5", "1e300", "true", "\"x\"", "[]"}) {
        EXPECT_THAT(ReadError<Cats>(std::string(R"({"catsList":[{"adsViewed":)") + number + "}]}"),
                    HasSubstr("Path 'catsList/0/adsViewed'"))
            << number;
    }
    EXPECT_THROW(Read<int64_t>("9223372036854775808"), JsonError);
    EXPECT_THROW(Read<uint64_t>("-1"), JsonError);
    EXPECT_THROW(Read<float>("1e39"), JsonError);
    // A whole number may also be written as 3.0 or as a string.
    EXPECT_EQ(Read<std::vector<int>>(R"([-2147483648,3.0,"4"])"), (std::vector{INT32_MIN, 3, 4}));
}

TEST_F(JsonSerializerTest, FloatsAreShortAndAllReadBack) {
    using Limits = std::numeric_limits<float>;
    // A float is written with the fewest digits that restore it, not with the digits of its double
    // value, and keeps a decimal point. JSON has no number for NaN, so it becomes a string.
    EXPECT_EQ(Write(std::vector{0.1f, 3600.0f, Limits::quiet_NaN()}), R"([0.1,3600.0,"NaN"])");
    // NaN is not equal to itself, so the result is tested with isnan.
    EXPECT_TRUE(std::isnan(Read<double>(Write(std::nan("")))));
    const std::vector extremes{Limits::max(), Limits::denorm_min(), -Limits::infinity(), 7.038531e-26f};
    EXPECT_EQ(Read<std::vector<float>>(Write(extremes)), extremes);
}

TEST_F(JsonSerializerTest, EnumerationsGoByStoredNameOrNumber) {
    // A value without a name is written as its number and read back from it, while an unknown name
    // is an error.
    EXPECT_EQ(Write(std::vector{State::Cleanness, State{-9}}), R"(["Сleanness",-9])");
    EXPECT_EQ(Read<std::vector<State>>(R"(["сleanness",1,-9])"),
              (std::vector{State::Cleanness, State::Visible, State{-9}}));
    EXPECT_THROW(Read<State>(R"("Lost")"), JsonError);
}

TEST_F(JsonSerializerTest, DamagedTextNeverCrashes) {
    using namespace std::string_literals;
    // Blank text, null and a file of zero bytes mean that there is no object, which is not an
    // error. The s suffix keeps the zero bytes, at which a plain literal would end.
    for (const std::string& text : {""s, " \n"s, "null"s, "\0\0"s})
        EXPECT_FALSE(JsonSerializer::Deserialize<Cat>(text, SaveRules()));
    // The last text opens 100,000 arrays and must end in an exception, not in an overflow of the
    // stack.
    for (const std::string& text : {"{"s, "{}x"s, "[]"s, "{\"a\":" + std::string(100'000, '[')})
        EXPECT_THROW(Read<Cat>(text), JsonError);

    // A byte order mark in front and zero bytes behind are ignored, but a zero byte inside a
    // string is kept.
    EXPECT_EQ(Read<int>("\xEF\xBB\xBF 5\0\0\0"s), 5);
    EXPECT_EQ(Read<std::string>("\"a\xFF\""), "a\uFFFD");
    EXPECT_EQ(Read<std::string>(Write("a\xFF\0b"s)), "a\uFFFD\0b"s);
}

TEST_F(JsonSerializerTest, BadBytesReadAsReplacementsAndADamagedTextFailsAtItsFirstFault) {
    using namespace std::string_literals;
    // Each bad byte reads as U+FFFD, in one pass, and the text is then parsed as it stands.
    const struct {
        // Replacement goes by byte and not by character, so three bytes of a character cut short
        // give three marks. A valid byte after a bad one, such as the bracket, stays.
        std::string text;
        std::string read;
    } mended[] = {
        {"\"\xC0\xAF\"", "\uFFFD\uFFFD"},                      // an overlong slash
        {"\"\xED\xA0\x80\"", "\uFFFD\uFFFD\uFFFD"},            // half of a surrogate pair
        {"\"\xF4\x90\x80\x80\"", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond the last plane
        {"\"Сat\xC3\x28\"", "Сat\uFFFD("},  // a lead byte without its continuation, after a two-byte letter
        {"\"😺\xF0\x9F\x98\"", "😺\uFFFD\uFFFD\uFFFD"},  // a character cut short at the end
        {"\"Сat 😺\"\0\0"s, "Сat 😺"},
    };
    for (const auto& [text, read] : mended) EXPECT_EQ(Read<std::string>(text), read) << text;
    EXPECT_EQ(Read<int>("5 // \xFE\n"), 5) << "in a comment, which the parser skips";

    // A damaged save is bad from its first bytes on, whatever its length: the parser stops there, at the replacement
    // of its first byte, not after reading it whole.
    const std::string damaged = "\xFF{" + std::string(2'000'000, '\xFE');
    EXPECT_THAT(ReadError<Cat>(damaged), HasSubstr("at line 1, column 2:"));
}

TEST_F(JsonSerializerTest, NestingIsBoundedWhereverItsDeepestValueLies) {
    // A number in that many arrays or objects.
    const auto nested = [](int levels, std::string_view open, std::string_view close) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += open;
        text += "0";
        for (int i = 0; i < levels; ++i) text += close;
        return text;
    };
    // Inside the object that is read, which is the first level.
    constexpr int Inside = JsonSerializer::MaxDepth - 1;
    // The object around it adds one level, so this text reaches the limit exactly and the next one
    // exceeds it by one.
    const std::string deepest = nested(Inside, "[", "]");
    const std::string tooDeep = nested(Inside + 1, "[", "]");
    EXPECT_NO_THROW(Read<Cat>(R"({"other":)" + deepest + "}"));

    const std::string longList = fmt::format("[{}]", fmt::join(std::vector(100'000, 0), ","));
    // The excess depth lies in arrays, in objects, behind a long flat list, and behind a branch
    // that is just within the limit. The last one also shows that the count goes down again when a
    // branch closes.
    for (const std::string& text : {
             R"({"other":)" + tooDeep + "}",
             R"({"other":)" + nested(Inside + 1, R"({"a":)", "}") + "}",
             R"({"list":)" + longList + R"(,"other":)" + tooDeep + "}",
             R"({"fine":)" + deepest + R"(,"other":)" + tooDeep + "}",
         }) {
        // Only the start of the text is printed, as the one with the long list has over 200,000
        // characters.
        EXPECT_THAT(ReadError<Cat>(text), HasSubstr("nested too deeply")) << text.substr(0, 40);
    }
}

TEST_F(JsonSerializerTest, PlainRulesKeepNamesAndDefaults) {
    // Without settings the declared names stay as they are, defaults are written, and an
    // enumeration is its number. The preset used below lowers the names and leaves defaults out.
    const std::string text = JsonSerializer::Serialize(Cat{.state = State::Visible});
    EXPECT_EQ(text, R"({"Id":null,"AdsViewed":0,"State":1})");
    EXPECT_EQ(JsonSerializer::Deserialize<Cat>(text)->state, State::Visible);
    EXPECT_EQ(JsonSerializer::Serialize(Cat{.adsViewed = 1}, JsonSettings::Preset(JsonFormatting::Indented, {})),
              "{\n  \"adsViewed\": 1\n}");
}

}  // namespace
}  // namespace Quorvel::JsonTesting
