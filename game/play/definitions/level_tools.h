// The level designer's operations on one table of levels: two importers that turn a line of text into a new level,
// with their code tables, and the tools that bring spawn angles up to date, stretch gaps, strip fish and candy, mark
// kinds, number pick-ups, swap templates and rename levels, with four reports. The game calls none of them; the level
// tool runs them on a planet's file. Reports and ids go to the log as information lines.
//
// A template is matched by its name, exactly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/play/definitions/level_definition.h"

namespace Purrbit {

struct EnemyInfoDefinitions;

/// The fields and the operations that both kinds of level table have. Each operation works on the fields alone.
class LevelTools {
public:
    // The fields, as the designer sets them. Those that say "not read" are read by no operation.

    /// Not read.
    int startValue = 0;
    /// Not read.
    const EnemyInfoDefinitions* enemyBase = nullptr;
    /// The input of `TestParse`.
    std::vector<std::vector<std::string>> list;
    /// Not read.
    std::string parseText;
    /// The importers append to it, and the tools change it in place.
    std::vector<LevelDefinition> levels;
    /// The output of `AllLevelToString`.
    std::string parseBuffer;
    /// Written after each angle and after each kind by `AllLevelToString`.
    std::string parseSeparatorOne = ";";
    std::string parseSeparatorTwo = ",";
    /// What `SetOneType` looks for and writes.
    std::string templateName;
    EnemysNames currentEnemyName = EnemysNames::WoodStick;
    /// Not read.
    std::string seasonName;

    /// The reversed code table's templates.
    Template VAZ, MYM, PPL, DKA, ZKA, PAU, FIS, OBL, SCO;
    /// The classic code table's templates; `Cilinder` and `Kust` are also those of `ChandeCilider`.
    Template Palka, Kust, Saw, DobriyKust, Trap, Heand, Cilinder, Fish, FishUP, Dark, DarkUP, Candy, CandyUP, Spirit,
        SpiritD, Tikva, Proval, GoodPral, WinterPalka, Podarok, Shar, Batut, WinterFish, WinterFishUp, CandleSmall,
        CandleBig;

    /// The prefix of the ids that `SetFishId` gives.
    std::string seasonId;
    /// The counter of the id tools.
    int startInt = 0;
    /// What `SetType` looks for and writes.
    std::string name;
    EnemysNames enemysNames = EnemysNames::WoodStick;
    /// The count of `GetStrings` for the level in hand, and its output.
    int va = 0;
    std::string str;
    /// The input of the two importers.
    std::string string;

    virtual ~LevelTools() = default;

    // Importers. Each appends one level, without absolute angles, and only once the whole text has been read: an item
    // without its inner separator, or whose angle is not a whole number, raises `FormatError` and appends nothing.

    /// Items "gap,code" separated by ";", as in "0,P;40,S;35,F". The objects' kinds stay `WoodStick`.
    void TestSt();
    /// Items "gap;code" separated by ",", as in "0;VAZ,45;MYM". A kind comes from the template.
    void TestStEgypt();

    /// An unknown code gives `Palka`, or `VAZ`. Codes are case-sensitive.
    Template GetEnemy(std::string_view code) const;
    Template GetEgyptEnemy(std::string_view code) const;

    // Angle tools

    /// From the second level on, 25 degrees more for every gap but those of 0 and those of ghosts and fish.
    void AddAngle();
    /// Removes every fish and candy, handing its gap on to the object after it so that the others keep their place.
    void ClearFishsAndCandy();

    // Kind tools

    void SetOneType();
    void SetType();
    void SetFishType();
    void SetGiftBagType();
    void SetAngry();
    /// Templates that hold an enemy card's trigger.
    void SetInfoObjectTypes();
    /// Templates that hold an icon of the main screen.
    void SetOpenObjectTypes();

    // Id tools, each counting from 0 again

    void SetGiftId();
    void SetFishId();
    /// Only those fish that have no id yet.
    void SetFishIdNew();

    // Templates and names

    /// "PalkaEnemy" becomes `Cilinder`, then "SawEnemy" becomes `Kust`.
    void ChandeCilider();
    /// "Level" and the level's number.
    void NameL();

    // Reports

    /// Every level on a line: each object's gap and kind, each followed by its separator.
    void AllLevelToString();
    /// Every level on a line: its name and how many fish and candy it has.
    void GetStrings();
    /// Logs the position, from 0, of each level after the first for each story note that it holds.
    void SearchHistory();
    /// Logs the pieces between the ";" of the first text of `list`.
    void TestParse();

    /// Does nothing.
    void Zapol() {}

private:
    void Import(char items, char parts, Template (LevelTools::*lookUp)(std::string_view) const, bool kindOfTemplate);
    template <class Change>
    void ForEachObject(Change change);
    void SetKindOfNamed(std::initializer_list<std::string_view> names, EnemysNames kind);
    template <class Test>
    void GiveIds(std::string_view prefix, Test qualifies);
};

/// The table of a planet's levels, as the game reads it.
class PlanetLevelsTools final : public LevelTools {
public:
    /// Not read.
    Template upFishPart;

    /// In every level, each object's spawn angle becomes its gap plus the spawn angle of the one before. The first
    /// keeps its own, since it is created at once. Run it after any tool that changes gaps.
    void SetEnemiesAngleToAbsoluteAngle();
};

}  // namespace Purrbit

/// An older table with the same tools, but for the absolute angles. Nothing in the game refers to it.
class LevelsStorage final : public Purrbit::LevelTools {};
