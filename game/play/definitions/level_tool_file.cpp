/*
 * Keeps a level file as an ordered JSON tree and translates between it and the level structs that
 * the tools edit. Parse builds the tree and checks it by reading all levels once; Levels makes
 * fresh structs from it; SetLevels merges edited structs back into the tree; Text and Save print
 * it in a fixed layout. The tree is the one lasting state, so edits to the result of Levels have
 * no effect until SetLevels is called. Merging reuses the old lines, which is how keys unknown to
 * the tools survive.
 */
#include "game/play/definitions/level_tool_file.h"

#include <boost/describe/enum_from_string.hpp>
#include <nlohmann/json.hpp>

#include "framework/core/enums/enums.h"
#include "game/play/definitions/level_file.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/files.h"

namespace Purrbit {
namespace {

using Json = nlohmann::ordered_json;

// One step of indentation. Text, LevelText and Block build their nesting from it.
constexpr std::string_view Indent = "  ";

/// A whole number without a point, so that the file keeps the look that it was written in.
Json Number(float value) {
    // 30.0 is written as 30, and 12.5 stays a fraction. The bound keeps the cast within the range
    // of the integer, and also turns away infinity, which equals its own floor.
    if (value == std::floor(value) && std::abs(value) < 1e9f) return static_cast<int64_t>(value);
    return value;
}

/// On one line: {"key": value, ...}.
std::string OneLine(const Json& object) {
    // A value that is no object is printed as it stands, so odd entries in a list of another kind
    // pass through.
    if (!object.is_object()) return object.dump();
    std::string line = "{";
    for (const auto& [key, value] : object.items()) {
        // Past the opening brace means that a member is already there and a comma is due.
        if (line.size() > 1) line += ", ";
        // Dumping the key as JSON adds the quotes and escapes what needs it.
        line += Json(key).dump() + ": " + value.dump();
    }
    return line + "}";
}

// The indent is that of the line holding the key: the items go one step deeper, and the closing
// bracket returns to it. An empty list stays on the key's line.
std::string Block(const Json& list, const std::string& indent) {
    if (list.empty()) return "[]";
    std::string text = "[\n";
    for (size_t i = 0; i < list.size(); ++i) {
        text += indent + std::string(Indent) + OneLine(list[i]) + (i + 1 < list.size() ? ",\n" : "\n");
    }
    return text + indent + "]";
}

/// Its plain values on the first line, then each list as a block.
std::string LevelText(const Json& level, const std::string& indent) {
    // Plain values and lists are gathered apart, so a plain key that follows a list in the tree is
    // still printed before it. Order within each group is kept.
    const std::string inner = indent + std::string(Indent);
    std::string plain;
    std::string lists;
    for (const auto& [key, value] : level.items()) {
        const std::string start = Json(key).dump() + ": ";
        if (value.is_array()) {
            lists.append(",\n").append(inner).append(start).append(Block(value, inner));
        } else {
            plain += (plain.empty() ? "" : ", ") + start + value.dump();
        }
    }
    // Each list starts with a comma and a line break, to follow the plain values. Without any,
    // those two characters would open the block, so they are cut off.
    if (plain.empty() && !lists.empty()) lists.erase(0, 2);
    return indent + "{\n" + (plain.empty() ? "" : inner + plain) + lists + "\n" + indent + "}";
}

/// The first line of `before` for that template that no object has taken yet, or null.
Json TakeLine(const std::string& name, Json& before) {
    for (Json& line : before) {
        // The taken entry becomes null, which the object test then passes over. Two objects named
        // "Saw" thus get the first and the second Saw line, in turn.
        if (line.is_object() && line.contains("object") && line["object"] == name) return std::exchange(line, Json());
    }
    return {};
}

/// With a kind where the template's name does not tell it, or where its line had one. The line that the object was
/// read from keeps its keys and their order.
Json ObjectLine(const EnemyDefinition& object, Json& before) {
    // An object without a template is written with an empty name.
    const std::string name = object.enemy ? object.enemy.Name() : "";
    // Assigning to a key that the old line has keeps its place, and new keys go to the end.
    Json line = TakeLine(name, before);
    if (line.is_null()) line = Json::object();
    line["at"] = Number(object.absoluteAngle);
    line["object"] = name;
    // The test for a template must come before DefaultKind, which reads its name. A Saw template
    // of kind Saw needs no key; the same template set to Trap does.
    if (line.contains("kind") || !object.enemy || object.enemyType != LevelFile::DefaultKind(object.enemy)) {
        line["kind"] = Enums::ToString(object.enemyType);
    }
    if (object.id.empty()) {
        // Clearing an id in the tools removes the key, rather than leaving an empty text.
        line.erase("id");
    } else {
        line["id"] = object.id;
    }
    return line;
}

}  // namespace

// The parsed file, with the name that error messages start with.
struct LevelToolFile::Document {
    std::string name;
    Json root;

    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw ContentError(fmt::format("{}: {}: {}", name, where, problem));
    }

    // The const form throws if the key is absent. Parse adds the key when the file lacks it, so
    // both forms find it.
    Json& LevelList() { return root["levels"]; }
    const Json& LevelList() const { return root.at("levels"); }

    // Gives the spawn angle only; Levels works out the gap, as that needs the object before.
    EnemyDefinition ReadObject(const Json& line, const std::string& where) const {
        if (!line.is_object()) Fail(where, "must be an object");
        if (!line.contains("at") || !line["at"].is_number()) Fail(where + ".at", "must be a number");
        if (!line.contains("object") || !line["object"].is_string()) Fail(where + ".object", "must be a text");

        EnemyDefinition object{.absoluteAngle = line["at"].get<float>(), .enemy = TemplateNamed(line["object"])};
        object.enemyType = LevelFile::DefaultKind(object.enemy);
        if (line.contains("kind")) {
            // A kind that is not a text becomes an empty one, which matches no enumerator and so
            // fails below.
            const std::string kind = line["kind"].is_string() ? line["kind"].get<std::string>() : "";
            if (!boost::describe::enum_from_string(kind.c_str(), object.enemyType)) {
                Fail(where + ".kind", "unknown value '" + kind + "'");
            }
        }
        if (line.contains("id")) {
            if (!line["id"].is_string()) Fail(where + ".id", "must be a text");
            object.id = line["id"];
        }
        return object;
    }
};

Template LevelToolFile::TemplateNamed(const std::string& name) {
    // So that a file can be worked on by a tool that builds no level objects.
    if (Template known = Templates::Find(name)) return known;
    return Template(name, [](SceneObject&) {});
}

// The special members are defined here, where Document is complete, because unique_ptr needs the
// full type to destroy it.
LevelToolFile::LevelToolFile(std::unique_ptr<Document> document) : _document(std::move(document)) {}
LevelToolFile::LevelToolFile(LevelToolFile&&) noexcept = default;
LevelToolFile& LevelToolFile::operator=(LevelToolFile&&) noexcept = default;
LevelToolFile::~LevelToolFile() = default;

LevelToolFile LevelToolFile::Load(const std::filesystem::path& file) {
    return Parse(Files::ReadText(file), file.string());
}

LevelToolFile LevelToolFile::Parse(std::string_view text, std::string name) {
    auto document = std::make_unique<Document>();
    // Set before parsing, so that a syntax error can name the file too.
    document->name = std::move(name);
    try {
        document->root = Json::parse(text);
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", document->name, error.what()));
    }
    if (!document->root.is_object()) document->Fail("the root", "must be an object");
    // A file without levels is taken as one with an empty list, and is written back with that key.
    if (!document->root.contains("levels")) document->root["levels"] = Json::array();
    if (!document->LevelList().is_array()) document->Fail("levels", "must be a list");

    LevelToolFile file(std::move(document));
    file.Levels();  // Fails now, rather than after the tools have run.
    return file;
}

std::vector<LevelDefinition> LevelToolFile::Levels() const {
    std::vector<LevelDefinition> levels;
    const Json& list = _document->LevelList();
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = fmt::format("levels[{}]", i);
        const Json& entry = list[i];
        if (!entry.is_object()) _document->Fail(where, "must be an object");

        LevelDefinition& level = levels.emplace_back();
        // A name or speed of the wrong type is passed over here, leaving the default, and stays in
        // the tree untouched.
        if (entry.contains("name") && entry["name"].is_string()) level.id = entry["name"];
        if (entry.contains("speed") && entry["speed"].is_number()) level.speedMain = entry["speed"];
        if (!entry.contains("objects")) continue;
        if (!entry["objects"].is_array()) _document->Fail(where + ".objects", "must be a list");

        float before = 0;
        for (size_t j = 0; j < entry["objects"].size(); ++j) {
            EnemyDefinition object =
                _document->ReadObject(entry["objects"][j], fmt::format("{}.objects[{}]", where, j));
            // Falling angles are not refused here: 40 followed by 30 gives a gap of -10.
            object.angle = object.absoluteAngle - std::exchange(before, object.absoluteAngle);
            level.enemys.push_back(std::move(object));
        }
    }
    return levels;
}

// Levels of the file beyond the given list stay as they are, so a shorter list deletes nothing.
void LevelToolFile::SetLevels(const std::vector<LevelDefinition>& levels) {
    Json& list = _document->LevelList();
    for (size_t i = 0; i < levels.size(); ++i) {
        // The index passes the end by one at most, so a single addition makes list[i] valid.
        // LevelFile refuses a speed of 0, so an added level needs a real one before the game can
        // load it.
        if (i == list.size()) list.push_back({{"name", ""}, {"speed", 0}});
        Json& entry = list[i];
        // A level without a name key does not gain one while its id is empty.
        if (!levels[i].id.empty() || entry.contains("name")) entry["name"] = levels[i].id;
        // A copy made for each level, since ObjectLine uses up its entries. An object moved to
        // another level therefore starts a new line there.
        Json before = entry.contains("objects") && entry["objects"].is_array() ? entry["objects"] : Json::array();
        Json objects = Json::array();
        for (const EnemyDefinition& object : levels[i].enemys) objects.push_back(ObjectLine(object, before));
        entry["objects"] = std::move(objects);
    }
}

// Root keys keep their order. Those other than the levels are printed compactly on one line each.
std::string LevelToolFile::Text() const {
    const std::string indent(Indent);
    std::string text = "{\n";
    bool first = true;
    for (const auto& [key, value] : _document->root.items()) {
        text += first ? "" : ",\n";
        first = false;
        text += indent + Json(key).dump() + ": ";
        if (key != "levels") {
            text += value.dump();
            continue;
        }
        if (value.empty()) {
            text += "[]";
            continue;
        }
        text += "[\n";
        for (size_t i = 0; i < value.size(); ++i) {
            text += LevelText(value[i], indent + indent) + (i + 1 < value.size() ? ",\n" : "\n");
        }
        text += indent + "]";
    }
    return text + "\n}\n";
}

// The whole text is built before the file is written.
void LevelToolFile::Save(const std::filesystem::path& file) const {
    Files::Write(file, Text());
}

}  // namespace Purrbit
