/*
 * Batch edits over a list of levels held in memory, together with import from short text codes and
 * export to text. Import splits the source text, looks up a template for each code and appends one
 * new level; the other methods then change the objects in place, choosing them by template name,
 * by component or by kind. Steps that choose by kind depend on the kinds having been set before.
 * Import and the gap edits leave the spawn angles alone, so SetEnemiesAngleToAbsoluteAngle has to
 * run before levels are stored by spawn angle, as LevelToolFile does.
 */
#include "game/play/definitions/level_tools.h"

#include <charconv>
#include <map>

#include "framework/core/enums/enums.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/objects/enemy_info_helper.h"
#include "game/play/objects/enemy_sound_component.h"
#include "game/play/objects/open_icon_component.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/log.h"

namespace Purrbit {
namespace {

// In degrees, added by AddAngle.
constexpr float AddedGap = 25;

// All four names count as fish for SetFishType, SetFishId and GetStrings. SetFishIdNew takes the
// first two alone.
constexpr std::initializer_list<std::string_view> FishNames = {"Fish", "FishUp", "Konfeta", "KonfetaUp"};
constexpr std::string_view GiftName = "Podarok";
constexpr std::string_view HistoryPartName = "PF_HistoryPart";

/// Empty for an object without a template.
std::string_view NameOf(const EnemyDefinition& object) {
    // The view points into the template's own name, so it must not be kept once the object's
    // template is replaced.
    return object.enemy ? std::string_view(object.enemy.Name()) : std::string_view();
}

bool IsNamed(const EnemyDefinition& object, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, NameOf(object)) != names.end();
}

// False for an object without a template, which callers may therefore pass freely.
template <class T>
bool Holds(const EnemyDefinition& object) {
    return object.enemy && object.enemy.Holds<T>();
}

/// Every piece between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // "a;;b" gives "a", an empty piece and "b", and an empty text gives one empty piece. The
    // pieces are views, so the text must outlive them.
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // At the last piece the end is npos, and substr cuts the excess length to what is left.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

/// A whole decimal number, with an optional sign and blanks around it.
int ParseAngle(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    std::string_view number = text;
    // For a text of blanks alone nothing is found, and the minimum strips it all instead of
    // stepping past the end.
    number.remove_prefix(std::min(number.find_first_not_of(Blanks), number.size()));
    // If nothing is found here, npos + 1 wraps to 0, which is right for the empty view.
    number.remove_suffix(number.size() - (number.find_last_not_of(Blanks) + 1));
    // from_chars takes a minus but no plus, so a plus is removed by hand.
    if (number.starts_with('+')) number.remove_prefix(1);

    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The end test refuses a number with something after it: "12.5" stops at the point. A value
    // too big for an int comes back as an error and is refused as well.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
        throw FormatError(fmt::format("The angle '{}' is not a whole number.", text));
    }
    return value;
}

/// Bush, unless the template holds what tells its kind.
EnemysNames KindOfTemplate(const Template& object) {
    EnemysNames kind = EnemysNames::Bush;
    // A sound marker, where there is one, names the kind over the scoring enemy's.
    if (const auto* enemy = object.Prototype().GetComponentInChildren<EnemyClassic>(Search::IncludeInactive)) {
        // Set first so that a sound marker below can overrule it; swapping the two searches would
        // reverse that.
        kind = enemy->ReturnName();
    }
    if (const auto* sound = object.Prototype().GetComponentInChildren<EnemySoundComponent>(Search::IncludeInactive)) {
        kind = sound->ReturnName();
    }
    return kind;
}

}  // namespace

// Takes text such as "0,P;30,S". The objects keep the default kind, WoodStick, until one of the
// type setters runs.
void LevelTools::TestSt() {
    Import(';', ',', &LevelTools::GetEnemy, false);
}

// Here the separators change places, as in "0;VAZ,30;MYM", and the kind is read from each
// template.
void LevelTools::TestStEgypt() {
    Import(',', ';', &LevelTools::GetEgyptEnemy, true);
}

void LevelTools::Import(char items, char parts, Template (LevelTools::*lookUp)(std::string_view) const,
                        bool kindOfTemplate) {
    // Collected apart from the levels, so that an item that fails to parse leaves them unchanged.
    std::vector<EnemyDefinition> objects;
    for (const std::string_view item : Split(string, items)) {
        const std::vector<std::string_view> pieces = Split(item, parts);
        // A separator at the end of the text leaves an empty last item, which is refused here.
        // Parts after the second are ignored.
        if (pieces.size() < 2) throw FormatError(fmt::format("The item '{}' has no '{}'.", item, parts));
        EnemyDefinition& object = objects.emplace_back();
        // The number is the gap after the object before, not the spawn angle, which stays 0.
        object.angle = static_cast<float>(ParseAngle(pieces[0]));
        object.enemy = (this->*lookUp)(pieces[1]);
        if (kindOfTemplate) object.enemyType = object.enemy ? KindOfTemplate(object.enemy) : EnemysNames::Bush;
    }
    levels.emplace_back(std::move(objects));
}

Template LevelTools::GetEnemy(std::string_view code) const {
    // Holds pointers to members rather than templates, so the shared table is built once while
    // each call reads this object's current fields.
    static const std::map<std::string_view, Template LevelTools::*> codes = {
        {"P", &LevelTools::Palka},
        {"S", &LevelTools::Saw},
        {"K", &LevelTools::Kust},
        {"D", &LevelTools::DobriyKust},
        {"T", &LevelTools::Trap},
        {"H", &LevelTools::Heand},
        {"C", &LevelTools::Cilinder},
        {"F", &LevelTools::Fish},
        {"FU", &LevelTools::FishUP},
        {"DA", &LevelTools::Dark},
        {"DAU", &LevelTools::DarkUP},
        {"CA", &LevelTools::Candy},
        {"CAU", &LevelTools::CandyUP},
        {"G", &LevelTools::Spirit},
        {"GD", &LevelTools::SpiritD},
        {"TI", &LevelTools::Tikva},
        {"CANDLE", &LevelTools::CandleSmall},
        {"BCANDLE", &LevelTools::CandleBig},
        {"PRO", &LevelTools::Proval},
        {"GPRO", &LevelTools::GoodPral},
        {"WP", &LevelTools::WinterPalka},
        {"POD", &LevelTools::Podarok},
        {"SH", &LevelTools::Shar},
        {"BA", &LevelTools::Batut},
        {"WF", &LevelTools::WinterFish},
        {"WFU", &LevelTools::WinterFishUp},
    };
    const auto found = codes.find(code);
    // Codes must match exactly, case and blanks included: "s" or " S" gives Palka, as any unknown
    // code does.
    return found == codes.end() ? Palka : this->*found->second;
}

Template LevelTools::GetEgyptEnemy(std::string_view code) const {
    static const std::map<std::string_view, Template LevelTools::*> codes = {
        {"VAZ", &LevelTools::VAZ}, {"DKA", &LevelTools::DKA}, {"ZKA", &LevelTools::ZKA},
        {"MYM", &LevelTools::MYM}, {"OBL", &LevelTools::OBL}, {"SCO", &LevelTools::SCO},
        {"PPL", &LevelTools::PPL}, {"PAU", &LevelTools::PAU}, {"FIS", &LevelTools::FIS},
    };
    const auto found = codes.find(code);
    // An unknown code falls back to VAZ.
    return found == codes.end() ? VAZ : this->*found->second;
}

template <class Change>
void LevelTools::ForEachObject(Change change) {
    // Hands out references, so the change is made to the stored object itself.
    for (LevelDefinition& level : levels) {
        for (EnemyDefinition& object : level.enemys) change(object);
    }
}

void LevelTools::AddAngle() {
    // Starts at the second level, leaving the first as it is.
    for (size_t i = 1; i < levels.size(); ++i) {
        for (EnemyDefinition& object : levels[i].enemys) {
            const EnemysNames kind = object.enemyType;
            // An object with no gap shares the place of the one before, and adding to it would
            // pull them apart. Others go from 30 to 55, say, except the ghosts and fish listed
            // here.
            if (object.angle != 0 && kind != EnemysNames::KindGhost && kind != EnemysNames::AngryGhost &&
                kind != EnemysNames::Fish) {
                object.angle += AddedGap;
            }
        }
    }
}

void LevelTools::ClearFishsAndCandy() {
    for (LevelDefinition& level : levels) {
        std::vector<EnemyDefinition>& objects = level.enemys;
        // No step in the header, because after an erase the next object already stands at this
        // index.
        for (size_t i = 0; i < objects.size();) {
            const EnemysNames kind = objects[i].enemyType;
            if (kind != EnemysNames::Fish && kind != EnemysNames::Candy) {
                ++i;
                continue;
            }
            // The next object takes over the gap, so what follows keeps its place: gaps of 0, 20
            // for a fish and 15 become 0 and 35. Several removed in a row add up. The gap of a
            // removed last object is dropped.
            if (i + 1 < objects.size()) objects[i + 1].angle += objects[i].angle;
            objects.erase(objects.begin() + static_cast<ptrdiff_t>(i));
        }
    }
}

// Objects without a template have an empty name, so an empty name in the list picks exactly those,
// along with any template named so.
void LevelTools::SetKindOfNamed(std::initializer_list<std::string_view> names, EnemysNames kind) {
    ForEachObject([&](EnemyDefinition& object) {
        if (IsNamed(object, names)) object.enemyType = kind;
    });
}

void LevelTools::SetOneType() {
    SetKindOfNamed({templateName}, currentEnemyName);
}

void LevelTools::SetType() {
    SetKindOfNamed({name}, enemysNames);
}

// Goes by template name, so both Konfeta templates become Fish as well, not Candy.
void LevelTools::SetFishType() {
    SetKindOfNamed(FishNames, EnemysNames::Fish);
}

void LevelTools::SetGiftBagType() {
    SetKindOfNamed({GiftName}, EnemysNames::GiftBag);
}

void LevelTools::SetAngry() {
    SetKindOfNamed({"AngryBush"}, EnemysNames::AngryBush);
}

// Recognised by its component, so the template may have any name.
void LevelTools::SetInfoObjectTypes() {
    ForEachObject([](EnemyDefinition& object) {
        if (Holds<EnemyInfoHelper>(object)) object.enemyType = EnemysNames::InfoObj;
    });
}

void LevelTools::SetOpenObjectTypes() {
    ForEachObject([](EnemyDefinition& object) {
        if (Holds<OpenIconComponent>(object)) object.enemyType = EnemysNames::OpenObj;
    });
}

template <class Test>
void LevelTools::GiveIds(std::string_view prefix, Test qualifies) {
    // The count runs on through all levels, giving G0, G1, G2 and so on, and afterwards holds how
    // many ids were given. Each run starts again from 0.
    startInt = 0;
    ForEachObject([&](EnemyDefinition& object) {
        if (!qualifies(object)) return;
        object.id = fmt::format("{}{}", prefix, startInt);
        Log::Info(object.id);
        ++startInt;
    });
}

void LevelTools::SetGiftId() {
    GiveIds("G", [](const EnemyDefinition& object) { return IsNamed(object, {GiftName}); });
}

// Replaces the ids that fish already have, unlike SetFishIdNew, which fills in the empty ones.
void LevelTools::SetFishId() {
    GiveIds(seasonId, [](const EnemyDefinition& object) { return IsNamed(object, FishNames); });
}

void LevelTools::SetFishIdNew() {
    GiveIds("NF",
            [](const EnemyDefinition& object) { return object.id.empty() && IsNamed(object, {"Fish", "FishUp"}); });
}

// Swaps the template alone: kind, id and angles stay. The second test reads the name again, after
// a possible first swap.
void LevelTools::ChandeCilider() {
    ForEachObject([this](EnemyDefinition& object) {
        if (NameOf(object) == "PalkaEnemy") object.enemy = Cilinder;
        if (NameOf(object) == "SawEnemy") object.enemy = Kust;
    });
}

// Counts from 1, so entry 0 becomes Level1, and replaces the names that were there.
void LevelTools::NameL() {
    for (size_t i = 0; i < levels.size(); ++i) levels[i].id = fmt::format("Level{}", i + 1);
}

void LevelTools::AllLevelToString() {
    // One line for each level. With ',' and ';' as separators, a Saw after a gap of 12.5 is
    // written as "12.5,Saw;", the last object having its separator too. These are kind names, not
    // the short codes that Import looks up.
    parseBuffer.clear();
    for (const LevelDefinition& level : levels) {
        for (const EnemyDefinition& object : level.enemys) {
            parseBuffer += fmt::format("{}{}{}{}", object.angle, parseSeparatorOne, Enums::ToString(object.enemyType),
                                       parseSeparatorTwo);
        }
        parseBuffer += '\n';
    }
}

// Gives a line for each level with its name and its number of fish, as in "Level1,4".
void LevelTools::GetStrings() {
    str.clear();
    for (const LevelDefinition& level : levels) {
        va = static_cast<int>(std::ranges::count_if(
            level.enemys, [](const EnemyDefinition& object) { return IsNamed(object, FishNames); }));
        str += fmt::format("{},{}\n", level.id, va);
    }
}

// Skips the first level and logs the index from 0, so 1 means the second level. A level that holds
// several such objects is logged once for each.
void LevelTools::SearchHistory() {
    for (size_t i = 1; i < levels.size(); ++i) {
        for (const EnemyDefinition& object : levels[i].enemys) {
            if (NameOf(object) == HistoryPartName) Log::Info(std::to_string(i));
        }
    }
}

void LevelTools::TestParse() {
    // Both the outer and the first inner list must have an entry before the first text can be
    // reached.
    if (list.empty() || list.front().empty()) throw IndexError("The list has no text to parse.");
    for (const std::string_view piece : Split(list.front().front(), ';')) Log::Info(piece);
}

void PlanetLevelsTools::SetEnemiesAngleToAbsoluteAngle() {
    for (LevelDefinition& level : levels) {
        std::vector<EnemyDefinition>& objects = level.enemys;
        // A running sum, so it must go forward: gaps of 0, 30 and 45 give 0, 30 and 75. The first
        // object's spawn angle is the base and is kept, and an empty level is passed over.
        for (size_t i = 1; i < objects.size(); ++i)
            objects[i].absoluteAngle = objects[i].angle + objects[i - 1].absoluteAngle;
    }
}

}  // namespace Purrbit
