/*
 * Reads a list of cats from JSON through content nodes and checks the values and the messages of
 * faults. Both tests go through `ReadCats`, which takes required keys by index and optional ones
 * by `Find` or with a fallback, and at the end refuses the keys it never asked for.
 */
#include "platform/assets/content_node.h"

#include <boost/describe/enum.hpp>

#include "tests/support/content_errors.h"

namespace Platform::Testing {
namespace {

// The macro also records the names of the values, which lets `Enum` turn text into a `Mood`.
BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Cross)

struct Cat {
    int price = 0;
    float speed = 0;
    Color fur;
    Mood mood = Mood::Calm;
    std::string toy;
};

std::string FindToy(std::string_view name) {
    // This error knows neither the file nor the key; `As` puts both before it.
    if (name != "ball") throw ContentError("There is no such toy.");
    return "a ball";
}

std::vector<Cat> ReadCats(std::string_view text) {
    const ContentNode root = ContentNode::Parse(text, "cats.json");
    const auto cats = root["cats"].List([](const ContentNode& node) {
        Cat cat{.price = node["price"].Int(), .speed = node.Float("speed", 1)};
        if (const auto fur = node.Find("fur")) cat.fur = fur->Rgba();
        if (const auto mood = node.Find("mood")) cat.mood = mood->Enum<Mood>();
        if (const auto toy = node.Find("toy")) cat.toy = toy->As(FindToy);
        return cat;
    });
    // Has to come after the list is read, since a key counts as known only once it has been asked
    // for.
    root.RejectUnreadKeys();
    return cats;
}

TEST(ContentNodeTest, ReadsValuesAndFallsBackOnlyForWhatIsLeftOut) {
    const auto cats = ReadCats(R"({"cats": [
        {"price": 5, "speed": 2, "fur": "#ff000033", "mood": "Cross", "toy": "ball"}, {"price": -1, "fur": "#00FF00"}]})");

    ASSERT_EQ(cats.size(), 2U);
    EXPECT_EQ(cats[0].speed, 2);
    // The last two digits are alpha: 0x33 is 51, and 51 / 255 = 0.2. A colour of six digits gets
    // 1.
    EXPECT_EQ(cats[0].fur, (Color{1, 0, 0, 0.2f}));
    EXPECT_EQ(cats[0].mood, Mood::Cross);
    EXPECT_EQ(cats[0].toy, "a ball");
    EXPECT_EQ(cats[1].price, -1);
    EXPECT_EQ(cats[1].speed, 1);
    EXPECT_EQ(cats[1].fur, (Color{0, 1, 0, 1}));
}

TEST(ContentNodeTest, EveryFaultNamesTheFileAndTheKey) {
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits; 1e99 fits a double but not a float. A
    // key given twice and broken syntax are reported without the cat's index.
    const std::pair<std::string, std::string> cases[] = {
        {R"({})", "cats[1]: the key 'price' is missing"},
        {R"(7)", "cats[1]: expected an object"},
        {R"({"price": 1.5})", "cats[1].price: expected a whole number"},
        {R"({"price": 4294967297})", "cats[1].price: the number is too large"},
        {R"({"price": 1, "speed": "2"})", "cats[1].speed: expected a number"},
        {R"({"price": 1, "speed": 1e99})", "cats[1].speed: the number is too large"},
        {R"({"price": 1, "sped": 2})", "cats[1].sped: unknown key"},
        {R"({"price": 1, "price": 2})", "price: the key is given twice"},
        {R"({"price": 1, "fur": "#ff00zz"})", "cats[1].fur: expected a colour"},
        {R"({"price": 1, "mood": "Odd"})", "cats[1].mood: unknown value 'Odd'"},
        {R"({"price": 1, "toy": "bell"})", "cats[1].toy: There is no such toy."},
        {R"({"price": 1,})", "[json.exception.parse_error"},
    };
    for (const auto& [cat, message] : cases) {
        // A good cat stands first, so the faulty one must be reported as number 1.
        const std::string text = R"({"cats": [{"price": 1}, )" + cat + "]}";
        EXPECT_THAT([&] { ReadCats(text); }, FailsNaming("cats.json: " + message));
    }
}

}  // namespace
}  // namespace Platform::Testing
