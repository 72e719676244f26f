/*
 * Reads the table of cats into definitions for the run and the store. Load opens the file, gets
 * the rig and its controller once, checks that no id occurs twice and turns each row into a
 * CatDefinition. All cats share that rig and controller and differ in their skin, which is looked
 * up by the cat's id. The gradients come from plain lists of colours.
 */
#include "game/play/definitions/cat_definitions.h"

#include "game/play/definitions/table_reading.h"
#include "platform/assets/asset_catalog.h"
#include "platform/assets/asset_folder.h"

namespace Purrbit {
namespace {

using namespace TableReading;

/// From colours that are spread evenly.
Gradient ReadGradient(const ContentNode& list) {
    const std::vector<Color> colors = FilledList(list, std::mem_fn(&ContentNode::Rgba));
    // The index of the last colour, so the list must hold at least one; with none the subtraction
    // would wrap around.
    const auto last = static_cast<float>(colors.size() - 1);
    std::vector<Gradient::Key> keys;
    keys.reserve(colors.size());
    // The number of keys made so far serves as the colour's index. Three colours land at 0, 0.5
    // and 1.
    for (const Color color : colors) keys.push_back({InverseLerp(0, last, static_cast<float>(keys.size())), color});
    return Gradient(std::move(keys));
}

/// A cat's skin is named like the cat.
CatDefinition ReadCat(const ContentNode& row, const Asset<Rig>& rig, Asset<AnimatorController> controller) {
    // The animal is optional, and a row without one gets AnimalName::None.
    const auto animal = row.Find("animal");
    return {
        .id = Id(row["id"]),
        .coast = Amount(row["price"]),
        .adsCost = Amount(row["adverts"]),
        .gradient = ReadGradient(row["trail"]),
        .woolGradient = ReadGradient(row["wool"]),
        .gradientWidth = row["trailWidth"].Float(),
        .myaw = row["meow"].As([](const std::string& clip) { return Assets().Get<AudioClip>(clip); }),
        .sceletonData = {rig, row["id"].As([&rig](const std::string& skin) { return rig->GetSkin(skin).name; })},
        .animatorController = std::move(controller),
        .itemState = row["state"].Enum<StoreItemState>(),
        .animalName = animal ? animal->Enum<AnimalName>() : AnimalName::None,
        .infoKey = Term(row["description"]),
    };
}

}  // namespace

CatDefinitions CatDefinitions::Load() {
    return Load(AssetFolder::Path("tables/cats.json"));
}

CatDefinitions CatDefinitions::Load(const std::filesystem::path& file) {
    return ReadContent(file, [](const ContentNode& root) {
        const Asset<Rig> rig = root["rig"].As([](const std::string& name) { return Assets().Get<Rig>(name); });
        // The controller is looked up by name in the rig just loaded, so the rig has to come
        // first.
        const auto controller =
            root["controller"].As([&rig](const std::string& name) { return rig->GetController(name); });
        // Checked before any row is read: two cats with one id couldn't be told apart, and they
        // would share a skin as well.
        RequireUnique(root["cats"], "id");
        return CatDefinitions(
            FilledList(root["cats"], [&](const ContentNode& row) { return ReadCat(row, rig, controller); }));
    });
}

}  // namespace Purrbit
