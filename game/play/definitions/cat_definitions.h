// The cats of the run and the store, in the store's order.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/db/db_entity_id.h"
#include "game/play/definitions/store_item_state.h"
#include "platform/animation/rig.h"
#include "platform/audio/audio_clip.h"
#include "platform/tween/gradient.h"

namespace Purrbit {

BOOST_DEFINE_FIXED_ENUM_CLASS(AnimalName, unsigned, Markus, Whitey, Mars, Sergio, Roody, Aquacat, Bitey, Catoclaus,
                              Panther, Robocat, None)

struct CatDefinition {
    DbEntityId id;
    /// The price in fish.
    int coast = 0;
    /// The rewarded advertisements that earn the cat; with 0 they do not.
    int adsCost = 0;
    /// The trail, from its head to its tail.
    Gradient gradient;
    /// Each tuft of wool takes a random colour from it.
    Gradient woolGradient;
    /// The trail's width.
    float gradientWidth = 0;
    /// The meow.
    Asset<AudioClip> myaw;
    SkeletonData sceletonData;
    /// That of the run. The rig's "Store" controller makes a cat stand still.
    Asset<AnimatorController> animatorController;
    /// The state in which a player first finds the cat.
    StoreItemState itemState = StoreItemState::Open;
    AnimalName animalName = AnimalName::None;
    /// The term of the description in the store: the cat's name, a line break and a sentence.
    std::string infoKey;
};

class CatDefinitions {
public:
    /// Reads content/tables/cats.json.
    static CatDefinitions Load();
    static CatDefinitions Load(const std::filesystem::path& file);

    explicit CatDefinitions(std::vector<CatDefinition> cats) : _catSkins(std::move(cats)) {}

    const std::vector<CatDefinition>& CatSkins() const { return _catSkins; }

private:
    std::vector<CatDefinition> _catSkins;
};

}  // namespace Purrbit
