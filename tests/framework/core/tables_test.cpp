/*
 * Follows text on its way from CSV to rows: the parser splits it into records, a RawTable takes
 * the first record as its header, and the row builders turn rows into key-value or joined rows.
 * The Table helper runs the first two stages, so most table and row tests start from a short CSV
 * literal. Error messages are compared whole, so changing their wording breaks these tests.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "framework/core/collections/enumerable_mapping.h"
#include "framework/core/tables/csv_parser.h"
#include "framework/core/tables/raw_table.h"
#include "framework/core/tables/row_builders.h"

namespace Quorvel {
namespace {

using namespace ::testing;
using namespace RawTableRowExtensions;
using Records = std::vector<CsvParser::Record>;

Records ToList(const Sequence<CsvParser::Record>& records) {
    return EnumerableExtensions::SelectToList(records, std::identity());
}

RawTable Table(std::string name, std::string csv, RawTable::Options options = {}) {
    return {std::move(name), ToList(CsvParser::Parse(std::move(csv), ',', '"')), options};
}

TEST(CsvTest, FollowsTheDialect) {
    // Unquoted cells lose leading spaces but keep trailing ones. Quotes matter only at the start
    // of a cell, and a doubled quote inside them stands for one. A line holding just blanks or an
    // empty quoted cell yields no record, while a line with a delimiter does. An unclosed quote
    // runs to the end of the text.
    const std::pair<const char*, Records> cases[] = {
        {"a, b ,\"c, d\"", {{"a", "b ", "c, d"}}},
        {"\"a\r\nb\nc\"\r\nd\re\n", {{"a\r\nb\nc"}, {"d\re"}}},
        {"\"a\"\"b\"c\"d,\"\"e", {{"a\"bc\"d", "e"}}},
        {"a,\n,\n\n \t\r\n\"\"\nb", {{"a", ""}, {"", ""}, {"b"}}},
        {"\" a,\n", {{" a,\n"}}},
        {"", {}},
    };
    for (const auto& [text, records] : cases) EXPECT_EQ(ToList(CsvParser::Parse(text, ',', '"')), records) << text;
    // Delimiter and quote may be multi-byte characters, the same mark opens and closes a
    // quotation, and a no-break space is dropped like other leading blanks.
    EXPECT_EQ(ToList(CsvParser::Parse("кот§«а§б«§\u00A0в", U'§', U'«')), (Records{{"кот", "а§б", "в"}}));
}

TEST(CsvTest, TailIsReadOnDemandAndOnlyOnce) {
    std::istringstream reader("a\nb\nc");
    const auto [head, tail] = CsvParser::ParseHeadAndTail(reader, ',', '"');
    EXPECT_THAT(head, Optional(ElementsAre("a")));
    // Only the first record and its line break have been consumed at this point; the tail draws
    // the rest from the same reader, which is why a second pass finds nothing.
    EXPECT_EQ(reader.peek(), 'b');
    EXPECT_EQ(ToList(tail), (Records{{"b"}, {"c"}}));
    EXPECT_THAT(ToList(tail), IsEmpty());
}

TEST(RawTableTest, RowsKeepTheirRecordNumberAndOutliveTheTable) {
    // The table is a temporary that dies at the end of this statement, so the row must keep what
    // it needs alive. The blank record is removed but still counted: the header is 0, the blank 1
    // and Tom 2.
    const RowPtr row = Table("T", "Имя ,,Age\n, ,\nTom,x", RawTable::Options::RemoveEmptyRows).GetRow(0);
    EXPECT_EQ(row->Location(), "[row=2]");
    EXPECT_THAT(row->Headers(), ElementsAre("Имя", "Age"));
    EXPECT_EQ(row->RawValue("ИМЯ"), "Tom");

    std::optional<std::string> value = "old";
    // Tom's record is too short to reach Age. The column exists, so the call returns true, but the
    // old value is cleared.
    EXPECT_TRUE(row->RawValue("age", value) && !value);
    EXPECT_FALSE(row->RawValue("", value) || row->IsEmpty());
}

TEST(RawTableTest, BadHeadersAndPositionsAreRefused) {
    EXPECT_THROW(Table("T", ""), ArgumentError);
    EXPECT_THAT([] { Table("T", "a,A"); },
                ThrowsMessage<Error>("Another column with name 'A' already exists (table 'T')"));

    const RawTable table = Table("T", ",b\n1,2");
    EXPECT_EQ(table.GetHeaderByIndex(0) + table.GetHeaderByIndex(1), "b");
    EXPECT_THAT([&] { table.GetRow(1); }, ThrowsMessage<RowValueException>("Row index '1' must be in range [0..0]"));
    // Join builds a new row, and a row that the table does not own has no index in it, even with
    // equal cells.
    EXPECT_THROW(table.GetRowIndex(*Join(table.Rows())), RowValueException);

    auto cursor = table.GetEnumerator();
    // A cursor starts before the first row, so MoveNext has to succeed before Current may be read.
    EXPECT_THAT([&] { cursor.Current(); }, ThrowsMessage<IndexError>("position=-1 mut be in [0..0]"));
    EXPECT_TRUE(cursor.MoveNext() && table.GetRowIndex(*cursor.Current()) == 0);
    EXPECT_FALSE(cursor.MoveNext());
}

TEST(RawTableTest, AppendDemandsTheVerySameHeader) {
    RawTable table = Table("T", "a,b\n1,2");
    // Lookups ignore case, but Append compares header names exactly, so b and B differ.
    EXPECT_THAT([&] { table.Append(Table("U", "a,B\n3,4")); },
                ThrowsMessage<Error>(
                    "Cannot append table 'U' to table 'T': different headers:\nT: [a, 0],[b, 1]\nU: [a, 0],[B, 1]"));
    // Source and target are the same object here, so the copying must not chase rows it has just
    // added.
    table.Append(table);
    EXPECT_EQ(table.RowCount(), 2);
}

TEST(RowsTest, KeyValueSheetSkipsCommentsAndRefusesDuplicates) {
    // A key starting with ~ marks a comment, and an empty key is skipped too. Blank keeps its
    // place with an empty value.
    const RowPtr row = ToKeyValue(Table("T", "k,v\nSpeed,3\n~note,x\n,y\nBlank,"), "k", "v");
    EXPECT_EQ(row->Location(), "[row=1] (key-value pairs k=v)");
    EXPECT_THAT(row->Headers(), ElementsAre("Speed", "Blank"));
    EXPECT_EQ(row->RawValue("speed"), "3");
    EXPECT_TRUE(row->IsEmpty("Blank"));

    EXPECT_EQ(ToKeyValue(Table("T", "k,v"), "k", "v")->Location(), "(key-value pairs k=v)");
    EXPECT_THAT([] { ToKeyValue(Table("T", "k"), "k", "v"); },
                ThrowsMessage<RowValueException>("Required column in header is not found: v"));
    // Keys that differ only in case count as duplicates, and the error points at the second one.
    EXPECT_THAT([] { ToKeyValue(Table("T", "k,v\na\nA"), "k", "v"); },
                ThrowsMessage<RowValueException>("Error at location:\n[row=2]\n\n'Duplicate key found in column 'k''"));
}

TEST(RowsTest, JoinPutsExtraRowsFirstAndRefusesSharedColumns) {
    const RowPtr a = MakeRow({{"a", "1"}});
    const RowPtr joined = Join(a, MakeRow({{"b", "2"}}), {MakeRow({{"c", "3"}}, "Extra", 4)});
    EXPECT_EQ(joined->Location(), "Extra[row=4]");
    EXPECT_THAT(joined->Headers(), ElementsAre("c", "a", "b"));
    EXPECT_EQ(joined->RawValue("b"), "2");

    // A made row matches header names exactly, yet Join still refuses a and A as the same column.
    EXPECT_FALSE(a->HasColumnInHeader("A"));
    EXPECT_THROW(Join(a, MakeRow({{"A", "2"}})), RowValueException);
    EXPECT_THROW(Join({}), ArgumentError);
}

}  // namespace
}  // namespace Quorvel
