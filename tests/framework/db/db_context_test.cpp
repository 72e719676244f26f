/*
 * Exercises DbContext from construction to query. Building a context follows the marks declared on
 * row classes and fills their pointers to rows of other tables, so a bad mark or unknown id fails
 * right there with DbBuilderException. Queries on a finished context report missing rows or tables
 * with DbFrameworkException instead. The fixture registers both the room classes and the
 * deliberately faulty ones before any context is built.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/db/db_errors.h"
#include "framework/db/references/calculated_property_resolver.h"
#include "tests/framework/db/room_tables.h"
#include "tests/support/error_message.h"

namespace Quorvel::DbTesting {
namespace {

using ::testing::ElementsAre;
using Testing::MessageOfError;

/// Each `Fault` is a class with one member that is wrongly marked.
template <int Fault>
struct Faulty : Row {
    const Item* item = nullptr;
    std::vector<const Item*> items;
    std::vector<int> numbers;
    int number = 0;
};

template <int Fault, class Value, class Mark>
void DeclareFaulty(Module& module, Value Faulty<Fault>::* member, Mark mark) {
    // The name becomes Faults.F0, Faults.F1 and so on, which the expected messages quote. The
    // template keyword is required because the type of the expression depends on Fault.
    module.Class<Faulty<Fault>>(fmt::format("Faults.F{}", Fault)).template Base<Row>().Field("Member", member, mark);
}

void DeclareFaults(Module& module) {
    // Fault 0 lacks a matching foreign key in Item, 1 and 2 put references on plain numbers, 3
    // names a field that does not exist, and 4 asks for a list from a single id. Number 5 is
    // correctly marked and serves the calculated index test.
    DeclareFaulty(module, &Faulty<0>::items, TableReferenceAttribute{});
    DeclareFaulty(module, &Faulty<1>::numbers, TableReferenceAttribute{});
    DeclareFaulty(module, &Faulty<2>::number, KeyValueAttribute{"Id"});
    DeclareFaulty(module, &Faulty<3>::item, KeyValueAttribute{"Lost"});
    DeclareFaulty(module, &Faulty<4>::items, KeyValueAttribute{"Id"});
    DeclareFaulty(module, &Faulty<5>::number, CalculatedAttribute{});
    // One accessor is null, and a reference needs both to be read and filled.
    module.Class<Faulty<6>>("Faults.F6").Property("Member", &Faulty<6>::item, nullptr, KeyValueAttribute{"Id"});
}

template <int Fault>
std::string BuildError() {
    // The context has no Item table, so the failures come from checking the marks and not from
    // looking up a row.
    return MessageOfError<DbBuilderException>([] { DbContext({DbCollection::Of<Faulty<Fault>>({{}})}); });
}

struct DbContextTest : ::testing::Test {
    DbContextTest() {
        Types::Register("GameModule", DeclareRoomTypes);
        Types::Register("GameModule", DeclareFaults);
    }

    static DbContext Build(std::vector<Group> groups) {
        // The bowl belongs to a group that the tests here never add, which shows that a foreign
        // key without its group does not fail the build.
        return DbContext({DbCollection::Of(std::move(groups)),
                          DbCollection::Of<Item>({{"bed", "sleep"}, {"bowl", "food"}, {"box", "sleep"}})});
    }

    const DbEntityId bed{"bed"};
    const DbEntityId box{"box"};
};

TEST_F(DbContextTest, IdsAreExactAndNeverMadeEmpty) {
    EXPECT_THROW(DbEntityId(""), ArgumentError);
    EXPECT_NE(DbEntityId("Cat"), DbEntityId("cat"));
    EXPECT_TRUE(DbEntityId("Кот").EqualsIgnoreCase(DbEntityId("кот")));
    EXPECT_LT(DbEntityId::Empty(), DbEntityId::Single());
}

TEST_F(DbContextTest, FailedQueriesNameWhatIsMissing) {
    const DbContext db = Build({Group("sleep")});
    const auto errorOf = [](auto query) { return MessageOfError<DbFrameworkException>(query); };
    // TryGet returns null for an unknown id, and ids are case-sensitive, so Bed does not find bed.
    // A missing collection is different: the last check shows that TryGet throws for it.
    EXPECT_EQ(db.TryGet<Item>(DbEntityId("Bed")), nullptr);
    EXPECT_EQ(errorOf([&] { db.Get<Item>(DbEntityId("Bed")); }), "Cannot find Item id='Bed'");
    EXPECT_EQ(errorOf([&] { db.Unique<Item>(); }), "Cannot get unique item Item: expected 1 entity, but found 3");
    EXPECT_EQ(errorOf([&] { db.TryGet<Row>(bed); }), "Collection for type Room.Row is not found!");
}

TEST_F(DbContextTest, RepeatedIdFailsEveryLookUpButNotTheListing) {
    const DbContext db({DbCollection::Of<Item>({{"bed", "a"}, {"bed", "b"}})});
    std::string groups;
    for (const Item& item : db.All<Item>()) groups += item.groupId.ToString();
    EXPECT_EQ(groups, "ab");
    // The second attempt matters: a failed first lookup must not leave something behind that lets
    // the next one answer with either row.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THROW(db.TryGet<Item>(bed), ArgumentError);
}

TEST_F(DbContextTest, ReferencesPointToTheRowsOfTheirTables) {
    Group sleep("sleep");
    sleep.defaultItemId = box;
    sleep.shelves = {{.itemIds = {box, bed, box}}};
    const DbContext db = Build({sleep, Group("toys")});

    const Item* theBed = &db.Get<Item>(bed);
    const Item* theBox = &db.Get<Item>(box);
    const Group& linked = db.Get<Group>(sleep.id);
    // The back-reference list follows the order of the Item table and leaves out the bowl. A list
    // made from ids keeps the order and repeats of those ids, hence box, bed, box on the shelf.
    EXPECT_THAT(linked.items, ElementsAre(theBed, theBox));
    EXPECT_EQ(linked.defaultItem, theBox);
    EXPECT_THAT(linked.shelves[0].items, ElementsAre(theBox, theBed, theBox));

    const Group& toys = db.Get<Group>(DbEntityId("toys"));
    // An empty default id means no item and leaves the pointer null, unlike an unknown id, which
    // fails the build.
    EXPECT_TRUE(toys.items.empty() && !toys.defaultItem);
}

TEST_F(DbContextTest, InnerObjectThatReachesItselfIsBuiltOnce) {
    const auto loop = std::make_shared<Shelf>(Shelf{.itemIds = {bed}});
    loop->next = loop;
    Group group("sleep");
    // The context resolves the shared Shelf in place, so the result can be read through loop. One
    // entry in its items proves that the cycle neither recursed forever nor filled the list twice.
    group.shelves = {{.next = loop}};
    const DbContext db = Build({group});
    EXPECT_THAT(loop->items, ElementsAre(&db.Get<Item>(bed)));
    // Breaks the ownership cycle, since a shared_ptr that reaches itself would never free the
    // Shelf.
    loop->next = nullptr;
}

TEST_F(DbContextTest, BadReferenceFailsTheConstruction) {
    Group group("sleep");
    group.shelves = {{.itemIds = {DbEntityId("sofa")}}};
    // The message names Shelf, the class holding the bad id, and not the Group around it.
    EXPECT_EQ(MessageOfError<DbBuilderException>([&] { Build({group}); }),
              "[Shelf] Cannot find 'Item' item with id='sofa'");

    EXPECT_EQ(BuildError<0>(), "[F0] Cannot find FK property in ref type 'Room.Item' with [ForeignKey(Faults.F0)]");
    EXPECT_EQ(BuildError<1>(), "[F1] must have type: array from IDbEntity derived non-abstract class");
    EXPECT_EQ(BuildError<2>(), "[F2] must have type: IDbEntity derived non-abstract class");
    EXPECT_EQ(BuildError<3>(), "[F3] Cannot find field in type 'Faults.F3' with name 'Lost'");
    EXPECT_EQ(BuildError<4>(), "[F4] ValueRef field 'Id' must be of type 'DbEntityId[]'");
    EXPECT_EQ(BuildError<6>(), "[F6.Member] Property must have 'get' and 'set' accessors");
}

TEST_F(DbContextTest, CalculatedIndexNeedsItsMark) {
    const DbContext db({});
    const auto resolve = [&db](const TypeInfo& type) {
        // Resolve gets 4 as the row's index and returns it for a member marked as calculated.
        // Faulty<2> carries another mark and is refused.
        return CalculatedPropertyResolver().Resolve(Row(), 4, type.members.front(), db).As<int>();
    };
    EXPECT_EQ(resolve(TypeOf<Faulty<5>>::Raw()), 4);
    EXPECT_THROW(resolve(TypeOf<Faulty<2>>::Raw()), DbBuilderException);
}

}  // namespace
}  // namespace Quorvel::DbTesting
