// A planet's file of levels opened for the level tool. The tools change the levels' names and objects and add levels;
// whatever else the file holds (speeds, fish arcs, other keys) is written back as it was. A level is a block of lines
// and an object a line, so that a change shows as the lines that it changes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/play/definitions/level_definition.h"

namespace Purrbit {

class LevelToolFile {
public:
    /// `ContentError` names the file and the key of what cannot be read. A template that nobody has registered stands
    /// for itself by its name, and holds nothing.
    static LevelToolFile Load(const std::filesystem::path& file);
    static LevelToolFile Parse(std::string_view text, std::string name);
    /// The registered template of that name, or one that stands for it and holds nothing.
    static Template TemplateNamed(const std::string& name);

    LevelToolFile(LevelToolFile&&) noexcept;
    LevelToolFile& operator=(LevelToolFile&&) noexcept;
    ~LevelToolFile();

    /// As the tools take them: the gaps are worked out from the spawn angles.
    std::vector<LevelDefinition> Levels() const;
    /// Puts the tools' levels back: each in place of the file's level at its position, and those beyond the file's
    /// end after it, with a speed of 0. The file keeps a spawn angle for each object, not its gap.
    void SetLevels(const std::vector<LevelDefinition>& levels);

    std::string Text() const;
    void Save(const std::filesystem::path& file) const;

private:
    struct Document;

    explicit LevelToolFile(std::unique_ptr<Document> document);

    std::unique_ptr<Document> _document;
};

}  // namespace Purrbit
