// Runs the level designer's operations on a planet's file of levels, in the order given, and writes the file back.
//
//     level_tool content/levels/one.json --string "0,P;40,S;35,F" TestSt SetEnemiesAngleToAbsoluteAngle NameL
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>
#include <boost/describe/enum_from_string.hpp>

#include "app/console.h"
#include "game/play/definitions/level_tool_file.h"
#include "game/play/definitions/level_tools.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"

using namespace Purrbit;

namespace {

/// The older table, which lacks `SetEnemiesAngleToAbsoluteAngle`, takes every other operation.
using Operation = void (LevelTools::*)();

// `Run` looks up each word of the command line here and calls the member it finds. The map is
// built once, at the first call, and is sorted by name, which is also the order in the help text.
const std::map<std::string, Operation, std::less<>>& Operations() {
    static const std::map<std::string, Operation, std::less<>> operations = {
        {"TestSt", &LevelTools::TestSt},
        {"TestStEgypt", &LevelTools::TestStEgypt},
        {"AddAngle", &LevelTools::AddAngle},
        {"ClearFishsAndCandy", &LevelTools::ClearFishsAndCandy},
        {"SetOneType", &LevelTools::SetOneType},
        {"SetType", &LevelTools::SetType},
        {"SetFishType", &LevelTools::SetFishType},
        {"SetGiftBagType", &LevelTools::SetGiftBagType},
        {"SetAngry", &LevelTools::SetAngry},
        {"SetInfoObjectTypes", &LevelTools::SetInfoObjectTypes},
        {"SetOpenObjectTypes", &LevelTools::SetOpenObjectTypes},
        {"SetGiftId", &LevelTools::SetGiftId},
        {"SetFishId", &LevelTools::SetFishId},
        {"SetFishIdNew", &LevelTools::SetFishIdNew},
        {"ChandeCilider", &LevelTools::ChandeCilider},
        {"NameL", &LevelTools::NameL},
        {"AllLevelToString", &LevelTools::AllLevelToString},
        {"GetStrings", &LevelTools::GetStrings},
        {"SearchHistory", &LevelTools::SearchHistory},
        {"TestParse", &LevelTools::TestParse},
        {"Zapol", &LevelTools::Zapol},
    };
    return operations;
}

// Kept out of the map so that `Run` can refuse it under `--older`. The help text and the warning
// about spawn angles name it too.
constexpr std::string_view Absolute = "SetEnemiesAngleToAbsoluteAngle";

/// The code tables' templates, by the names of their fields.
const std::map<std::string, Template LevelTools::*, std::less<>>& CodeFields() {
    static const std::map<std::string, Template LevelTools::*, std::less<>> fields = {
        {"VAZ", &LevelTools::VAZ},
        {"MYM", &LevelTools::MYM},
        {"PPL", &LevelTools::PPL},
        {"DKA", &LevelTools::DKA},
        {"ZKA", &LevelTools::ZKA},
        {"PAU", &LevelTools::PAU},
        {"FIS", &LevelTools::FIS},
        {"OBL", &LevelTools::OBL},
        {"SCO", &LevelTools::SCO},
        {"Palka", &LevelTools::Palka},
        {"Kust", &LevelTools::Kust},
        {"Saw", &LevelTools::Saw},
        {"DobriyKust", &LevelTools::DobriyKust},
        {"Trap", &LevelTools::Trap},
        {"Heand", &LevelTools::Heand},
        {"Cilinder", &LevelTools::Cilinder},
        {"Fish", &LevelTools::Fish},
        {"FishUP", &LevelTools::FishUP},
        {"Dark", &LevelTools::Dark},
        {"DarkUP", &LevelTools::DarkUP},
        {"Candy", &LevelTools::Candy},
        {"CandyUP", &LevelTools::CandyUP},
        {"Spirit", &LevelTools::Spirit},
        {"SpiritD", &LevelTools::SpiritD},
        {"Tikva", &LevelTools::Tikva},
        {"Proval", &LevelTools::Proval},
        {"GoodPral", &LevelTools::GoodPral},
        {"WinterPalka", &LevelTools::WinterPalka},
        {"Podarok", &LevelTools::Podarok},
        {"Shar", &LevelTools::Shar},
        {"Batut", &LevelTools::Batut},
        {"WinterFish", &LevelTools::WinterFish},
        {"WinterFishUp", &LevelTools::WinterFishUp},
        {"CandleSmall", &LevelTools::CandleSmall},
        {"CandleBig", &LevelTools::CandleBig},
    };
    return fields;
}

// What the parser fills in for `Run` to check or look up. Some other options are bound straight to
// fields of `tools` in `main` instead.
struct Options {
    std::string file;
    std::vector<std::string> operations;
    std::vector<std::string> codes;
    std::vector<std::string> list;
    std::string templateName;
    // Goes through `ParseKind` even when the option is not given, so the default must be the name
    // of a kind too. The same holds for `enemysNames`.
    std::string currentEnemyName = "WoodStick";
    std::string name;
    std::string enemysNames = "WoodStick";
    bool older = false;
    bool dryRun = false;
};

// Turns the name of an enumerator, spelt exactly as in the code, into its value. `option` serves
// only the error message.
EnemysNames ParseKind(const std::string& option, const std::string& text) {
    EnemysNames kind{};
    if (!boost::describe::enum_from_string(text.c_str(), kind)) {
        throw CLI::ValidationError(option, "'" + text + "' is not a kind of level object");
    }
    return kind;
}

/// Each code table's template is the one named like its field, unless `--code FIELD=TEMPLATE` says otherwise.
void SetCodes(LevelTools& tools, const std::vector<std::string>& codes) {
    // Each field gets its default first, so that a `--code` replaces it. If a field is given
    // twice, the later one wins.
    for (const auto& [field, member] : CodeFields()) tools.*member = LevelToolFile::TemplateNamed(field);
    for (const std::string& code : codes) {
        const size_t equals = code.find('=');
        // Split at the first '=': "Fish=Carp" sets the field `Fish` to the template "Carp".
        // Without a '=', `equals` is npos and the whole text is looked up, which is why the check
        // below tests both.
        const auto field = CodeFields().find(code.substr(0, equals));
        if (equals == std::string::npos || field == CodeFields().end()) {
            throw CLI::ValidationError("--code", "'" + code + "' is not FIELD=TEMPLATE with a field of a code table");
        }
        // `->` binds tighter than `.*`, so this reaches the member of `tools` that the found entry
        // points to.
        tools.*field->second = LevelToolFile::TemplateNamed(code.substr(equals + 1));
    }
}

/// The spawn angles that lag behind the gaps, and the new levels that still need a speed.
void WarnOfLooseEnds(const std::vector<LevelDefinition>& levels) {
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::vector<EnemyDefinition>& objects = levels[i].enemys;
        // Starts at the second object, since each is compared with the one before it; the angle of
        // the first is not checked. With gaps of 40 and 35 after an object at 0, the spawn angles
        // must be 40 and 75.
        for (size_t j = 1; j < objects.size(); ++j) {
            if (objects[j].absoluteAngle != objects[j - 1].absoluteAngle + objects[j].angle) {
                Log::Warning("Level {}: the spawn angles do not follow the gaps; run {}", i + 1, Absolute);
                // One warning a level is enough, since the operation it names works on them all.
                break;
            }
        }
        if (levels[i].speedMain == 0) Log::Warning("Level {}: give it a speed, or it never ends", i + 1);
    }
}

// Sets up `tools`, loads the levels into it, runs the operations one after another, and puts the
// result back into the file. The operations take no arguments and find their settings in `tools`,
// so these must be set before the loop. Each operation sees the levels as the one before left
// them, so their order matters.
int Run(PlanetLevelsTools& tools, const Options& options) {
    tools.currentEnemyName = ParseKind("--current-enemy-name", options.currentEnemyName);
    tools.enemysNames = ParseKind("--enemys-names", options.enemysNames);
    tools.templateName = options.templateName;
    tools.name = options.name;
    SetCodes(tools, options.codes);
    // Without `--list`, `tools` keeps the list it was made with.
    if (!options.list.empty()) tools.list = {options.list};

    LevelToolFile file = LevelToolFile::Load(options.file);
    tools.levels = file.Levels();
    for (const std::string& operation : options.operations) {
        // Under `--older` the name falls through to the map, which lacks it, and so ends in the
        // error below.
        if (operation == Absolute && !options.older) {
            tools.SetEnemiesAngleToAbsoluteAngle();
        } else if (const auto found = Operations().find(operation); found != Operations().end()) {
            (tools.*found->second)();
        } else {
            // Names are checked only when their turn comes. If the third is unknown, the first two
            // have already run on the levels in memory, but the throw comes before `Save`, so
            // their changes are not written back.
            throw CLI::ValidationError("OPERATION", "'" + operation + "' is not an operation of this table");
        }
        // These two leave their result as text in `tools`. It is printed within the loop, so it
        // comes out in the order of the operations, and ahead of the file's text in a dry run.
        if (operation == "AllLevelToString") std::cout << tools.parseBuffer;
        if (operation == "GetStrings") std::cout << tools.str;
    }

    // Looks at the levels after all operations, so a loose end that one of them has tied up is not
    // reported. It only warns, and the file is written all the same.
    WarnOfLooseEnds(tools.levels);
    file.SetLevels(tools.levels);
    if (options.dryRun) {
        std::cout << file.Text();
    } else {
        // Goes back to the path it was loaded from, replacing the input.
        file.Save(options.file);
    }
    return EXIT_SUCCESS;
}

// Built from the same maps that `Run` and `SetCodes` use, so a new entry shows up in the help by
// itself. `Absolute` is added by hand, as it is in neither.
std::string DescribeOperations() {
    std::string text = "Operations: ";
    text += Absolute;
    for (const auto& [name, operation] : Operations()) text += ", " + name;
    text += ".\nCode table fields for --code: ";
    for (const auto& [field, member] : CodeFields()) text += field + " ";
    return text + "\n";
}

}  // namespace

// Outside RunProgram, main only builds the parser of its command line, which throws on a fault of this file alone.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    // The parser keeps references to both objects and writes to them while parsing, so they are
    // declared before it.
    Options options;
    PlanetLevelsTools tools;
    CLI::App parser("Runs the level designer's operations on a planet's file of levels, and writes it back.");
    parser.add_option("FILE", options.file, "The planet's file, as in content/levels/")->required();
    parser.add_option("OPERATION", options.operations, "What to run, in order")->required();
    parser.add_option("--string", tools.string, "The text of the two importers")->type_name("TEXT");
    // An option bound to a vector would otherwise take all the words that follow. With one value
    // for each `--code`, the `NameL` in `--code Fish=Carp NameL` is still an operation. `--list`
    // needs the same.
    parser.add_option("--code", options.codes, "A code table's template: FIELD=TEMPLATE")
        ->type_name("FIELD=NAME")
        ->allow_extra_args(false);
    parser.add_option("--template-name", options.templateName, "The template of SetOneType");
    parser.add_option("--current-enemy-name", options.currentEnemyName, "The kind of SetOneType")->type_name("KIND");
    parser.add_option("--name", options.name, "The template of SetType");
    parser.add_option("--enemys-names", options.enemysNames, "The kind of SetType")->type_name("KIND");
    parser.add_option("--season-id", tools.seasonId, "The prefix of SetFishId's ids");
    parser.add_option("--parse-separator-one", tools.parseSeparatorOne, "Written after each angle");
    parser.add_option("--parse-separator-two", tools.parseSeparatorTwo, "Written after each kind");
    parser.add_option("--list", options.list, "The texts of TestParse, one an option")
        ->type_name("TEXT")
        ->allow_extra_args(false);
    parser.add_flag("--older", options.older, "Treat it as the older table, which has no absolute angles");
    parser.add_flag("--dry-run", options.dryRun, "Print the file instead of writing it");
    parser.footer(DescribeOperations);
    // Returns from `main` on a faulty command line, and also after printing the help. The
    // validation errors that `Run` throws come later, outside this macro, and pass through
    // `RunProgram` instead.
    CLI11_PARSE(parser, argc, argv);

    return RunProgram("level_tool", [&] {
        const SystemClock clock;
        Engine engine(clock, MakeSeededRandom(0));
        // Subscribed before `Run`, so that messages from loading and from the operations are shown
        // too. Plain information goes to standard output, and the rest to standard error with its
        // level, which keeps warnings out of a dry run's text when that is sent to a file.
        const Connection echo = engine.GetLogger().Written.Subscribe([](const LogEntry& entry) {
            (entry.level == LogLevel::Info ? std::cout : std::cerr)
                << (entry.level == LogLevel::Info ? entry.message : ToString(entry)) << '\n';
        });
        return Run(tools, options);
    });
}
