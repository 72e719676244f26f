/*
 * Checks how rows become objects through reflection. DeclareTypes registers constructors whose
 * parameter names and marks tell LoadObject which columns to read, with RewardImporter choosing
 * concrete rewards and WeightValidator judging the arguments. ItemRowList supplies several rows
 * for one item, which list parameters such as rewards need. Failure tests go through ErrorOf,
 * which also checks that the import left its log entry and an empty stack.
 */
#include "framework/data_import/data_import.h"

#include "framework/core/reflection/module.h"
#include "framework/core/tables/row_builders.h"
#include "framework/data_import/import_contracts.h"
#include "framework/data_import/import_utility.h"
#include "tests/support/engine_test.h"
#include "tests/support/error_message.h"

namespace Quorvel {
namespace {

using namespace DataImportRawTableExtensions;
using namespace ::testing;
using Cells = std::map<std::string, std::string>;

BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Hungry)

struct IReward {
    // The virtual destructor also makes the type polymorphic, which the dynamic_cast in the list
    // test needs.
    virtual ~IReward() = default;
};

struct FishReward : IReward {
    FishReward() = default;
    explicit FishReward(double fish) : amount(fish) {}
    double amount = 0;
};

using Rewards = std::vector<std::shared_ptr<const IReward>>;

// There is no constructor, so imported arguments fill the fields by position. Keep the field order
// equal to the type list given to Constructor in DeclareTypes.
struct Offer {
    std::string id;
    int weight = 0;
    Rewards rewards;
    std::vector<int> levels;
    RowPtr row;
};

struct Lists {
    std::vector<Mood> moods;
    std::vector<float> prices;
};

struct Ambiguous {
    int value = 0;
};

/// The cell names the class, and the same row holds its parameters.
struct RewardImporter : ICustomImporter {
    const TypeInfo& CustomType() const override { return TypeOf<IReward>::Raw(); }

    Object Import(const RowPtr& row, const std::string& column, const ImportOptions& options) override {
        // The suffix lets a cell hold a short name: fish and FishReward both find FishReward,
        // while Gold is looked up as GoldReward and refused.
        const TypeInfo* type = GetType<IReward>(*row, column, "", "Reward");
        return type ? LoadObject(row, *type, options) : Object();
    }
};

struct WeightValidator : IImportValidator {
    void ValidateValue(const std::map<std::string, Object>& arguments, const IRawTableRow& row) override {
        // Arguments are keyed by the declared parameter name, so renaming weight in DeclareTypes
        // makes at() throw. Zero passes; only negative weights are refused.
        if (arguments.at("weight").As<int>() < 0) throw row.MakeError("Too light");
    }
};

void DeclareTypes(Module& module) {
    module.Class<RewardImporter>("Tool.RewardImporter").Implements<ICustomImporter>();
    module.Class<WeightValidator>("Tool.WeightValidator").Implements<IImportValidator>();
    module.Class<FishReward>("Shop.FishReward")
        .Implements<IReward>()
        .Constructor<double>({"amount"}, DataImportConstructorAttribute{});
    // Without a weight column the offer gets 7. The rewards parameter reads the Reward column
    // because of its mark, and level reads the column of its own name.
    module.Class<Offer>("Shop.Offer")
        .Constructor<std::string, int, Rewards, std::vector<int>, RowPtr>(
            {"id", ParameterInfo("weight").Default(7), ParameterInfo("rewards").Mark(ColumnNameAttribute{"Reward"}),
             ParameterInfo("level").Default(std::vector{9}), "row"},
            DataImportConstructorAttribute{}, ImportValidatorAttribute{typeid(WeightValidator)});
    module.Class<Lists>("Shop.Lists")
        .Constructor<std::vector<Mood>, std::vector<float>>(
            {ParameterInfo("moods").Mark(ImportArrayAttribute{"Moods", 2}),
             ParameterInfo("prices").Mark(ImportArrayAttribute{"Price{0}", 1, 1, 3})},
            DataImportConstructorAttribute{});
    // Left without DataImportConstructorAttribute on purpose: the importer then refuses the class,
    // as WhatCannotBeImportedSaysWhy expects.
    module.Class<Ambiguous>("Shop.Ambiguous").Constructor<int>({"value"});
}

RowPtr Row(const Cells& cells) {
    // The fixed name and number make each failure location read Sheet[row=2].
    return RawTableRowExtensions::MakeRow(cells, "Sheet", 2);
}

struct DataImportTest : Testing::EngineTest {
    DataImportTest() { Types::Register("Tool", DeclareTypes); }

    template <class Import>
    std::string ErrorOf(Import import) {
        const std::string message = Testing::MessageOfError<RowValueException>(import);
        EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
        // A failed import must take its names off the stack again; otherwise the next import in
        // the process would report a path that begins with the failed one.
        EXPECT_EQ(ImportUtility::CurrentStack(), "");
        return message;
    }

    template <class T>
    std::string RowError(const Cells& cells) {
        return ErrorOf([&] { LoadObject<T>(Row(cells)); });
    }

    std::string OfferError(const Cells& cells) {
        // Offer has a list of rewards, which is refused from a single row, so even one row is
        // wrapped in an ItemRowList.
        return ErrorOf([&] { ItemRowList("a", {Row(cells)}).LoadObject<Offer>({}); });
    }
};

TEST_F(DataImportTest, ListsComeFromTheItemsRowsSkippingEmptyCells) {
    // Single values come from the first row, while lists gather from all three. The empty level
    // cell in the first row adds nothing, so levels holds just the 4 from the second. A decimal
    // comma is accepted, making 1,5 into 1.5.
    const ItemRowList rows("a", {Row({{"id", "a"}, {"Reward", "fish"}, {"amount", "1,5"}, {"level", ""}}),
                                 Row({{"level", "4"}}), Row({{"Reward", "FishReward"}, {"amount", "2"}})});
    const auto offer = rows.LoadObject<Offer>({});

    EXPECT_EQ(std::tie(offer->id, offer->weight, offer->row), std::tuple("a", 7, rows.ItemRow()));
    EXPECT_THAT(offer->levels, ElementsAre(4));
    ASSERT_EQ(offer->rewards.size(), 2u);
    EXPECT_EQ(dynamic_cast<const FishReward&>(*offer->rewards[0]).amount, 1.5);
    EXPECT_EQ(*rows.LoadCollection<int>("level").begin(), 4);
}

TEST_F(DataImportTest, OptionsOverrideAndRedirectColumns) {
    const ItemRowList rows("a", {Row({{"id", "a"}, {"Mass", "3"}, {"Reward", "Fish"}, {"amount", "1"}})});
    const auto offer =
        rows.LoadObject<Offer>(ImportOptions().WithValue("ID", std::string("b")).WithName("Weight", "Mass"));
    EXPECT_EQ(std::tie(offer->id, offer->weight), std::tuple("b", 3));
    EXPECT_THAT(offer->levels, IsEmpty()) << "A list's default only allows it to be empty.";
}

TEST_F(DataImportTest, MarkedListsComeFromOneCellOrNumberedColumns) {
    // Within one cell, commas, semicolons and line breaks all separate values, and the semicolon
    // followed by a line break adds no empty one. Numbered columns hold one value each, so 1,5 is
    // a single number. Price2 is missing, which ends the list before Price3.
    const auto lists = LoadObject<Lists>(Row({{"Moods", "calm, Hungry;\nCalm"}, {"Price1", "1,5"}, {"Price3", "3"}}));
    EXPECT_THAT(lists->moods, ElementsAre(Mood::Calm, Mood::Hungry, Mood::Calm));
    EXPECT_THAT(lists->prices, ElementsAre(1.5f));

    // Moods is filled properly in the last case so that the failure comes from prices: a value in
    // Price2 does not make up for an empty Price1.
    const std::pair<Cells, const char*> cases[] = {
        {{}, "Moods column must be non empty!"},
        {{{"Moods", "Calm"}}, "Moods at least 2 values required, but found only 1!"},
        {{{"Moods", "Calm,Sad"}}, "Unknown enum (Mood) value: 'Sad'"},
        {{{"Moods", "Calm,Calm"}, {"Price2", "1"}}, "Price1 column must be non empty!"},
    };
    for (const auto& [cells, problem] : cases) EXPECT_THAT(RowError<Lists>(cells), HasSubstr(problem));
}

TEST_F(DataImportTest, WhatCannotBeImportedSaysWhy) {
    EXPECT_THAT(RowError<IReward>({}), HasSubstr("Class IReward is interface! May be ICustomImporter missing"));
    EXPECT_THAT(RowError<Ambiguous>({}), HasSubstr("Class Ambiguous have multiple constructors."));
    // The same columns would get further through OfferError; here the plain row is what stops the
    // rewards list.
    EXPECT_THAT(RowError<Offer>({{"id", "a"}}), HasSubstr("array IReward[] can be imported only from ItemRowList"));
    EXPECT_THAT(OfferError({{"id", "a"}}), HasSubstr("Column Reward must be non-empty!"));
    EXPECT_THAT(OfferError({{"id", "a"}, {"Reward", "Gold"}}), HasSubstr("Unsupported type 'GoldReward'"));
    EXPECT_THAT(OfferError({{"id", "a"}, {"Reward", "Fish"}, {"amount", "1"}, {"weight", "-1"}}),
                HasSubstr("Too light"));
    // The amount is present so that FishReward itself can be built, leaving the mismatch with
    // Offer as the reason for failure.
    EXPECT_THAT(ErrorOf([] { LoadObject<Offer>(Row({{"amount", "1"}}), TypeOf<FishReward>::Raw()); }),
                HasSubstr("Cannot cast"));
}

TEST_F(DataImportTest, NestedFailureCarriesOnePrefixForEachLevel) {
    // Each level wraps the message from below in its own location, so this block appears three
    // times: for Offer, for FishReward inside it, and for the missing amount cell.
    const std::string at = "Error at location:\nSheet[row=2]\n\n'";
    EXPECT_EQ(OfferError({{"id", "a"}, {"Reward", "Fish"}}), at + "[Importing object Offer] " + at +
                                                                 "[Importing object Offer/FishReward] " + at +
                                                                 "'amount' column not found or empty!''''");
}

TEST_F(DataImportTest, KeyValueArraySkipsEmptyKeysAndEndsAtAMissingColumn) {
    // Index 0 has an empty key and is passed over, 1 gives a with 1, and 2 gives b with no value,
    // shown as a dash. There is no P[3].Key column, so the walk stops and P[4] is not reached.
    const auto row =
        Row({{"P[0].Key", ""}, {"P[1].Key", "a"}, {"P[1].Value", "1"}, {"P[2].Key", "b"}, {"P[4].Key", "c"}});
    std::string pairs;
    for (const RowPtr& pair : LoadKeyValueArray(row, "P", "Key", {"Value"}))
        pairs += *pair->RawValue("Key") + pair->RawValue("Value").value_or("-");
    EXPECT_EQ(pairs, "a1b-");
}

}  // namespace
}  // namespace Quorvel
