// How the enemy audio manager chooses what the cat hears near a level object, and how it plays a row.
#pragma once

#include "game/play/audio/sounds_definition.h"

namespace Platform {
class AudioSource;
}

namespace Purrbit {

enum class Hearing {
    /// On the main source, and only while the planet is boosted past the thing.
    WhenBoosted,
    /// On the main source.
    Always,
    /// On the low source.
    Low,
    Silent,
};

struct HearingRule {
    Hearing hearing;
    /// The kind whose row plays: the wooden stick's for all that are made of wood.
    EnemysNames row;
};

/// A kind that has no rule is an `ArgumentError` naming "enemysName".
HearingRule HearingRuleFor(EnemysNames kind);

/// Gives the source the row's clip, volume and group and plays it, unless the source is playing already or there is no
/// row. Answers whether it started.
bool PlayRow(AudioSource& source, const Sound* sound);

}  // namespace Purrbit
