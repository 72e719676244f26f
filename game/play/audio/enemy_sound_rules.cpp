/*
 * Holds the fixed choice of how each kind of level object is heard, and the one routine that
 * starts a table row on a source. The rule says which source to use and which row to look up, and
 * the two can differ from the kind asked about. PlayRow is fit to be called repeatedly with the
 * same row, because a source that is playing is left alone.
 */
#include "game/play/audio/enemy_sound_rules.h"

#include <fmt/format.h>

#include "platform/audio/audio_source.h"
#include "platform/runtime/errors.h"

namespace Purrbit {

HearingRule HearingRuleFor(EnemysNames kind) {
    using enum EnemysNames;
    switch (kind) {
        case WoodStick:
        case WoodenStake:
        // All three share one row, so a WoodenStake looks up the sound of WoodStick and needs no
        // row of its own.
        case ChristmasStick: return {Hearing::WhenBoosted, WoodStick};
        case Saw:
        case AngryBush:
        case Trap:
        case AngryGhost:
        case ZombieHand:
        case Snowball:
        case Obelisk:
        case Tumbleweed:
        case AngryCactus:
        case Mummy:
        case Skorpion:
        case SmallBomb: return {Hearing::WhenBoosted, kind};
        case BonesFish: return {Hearing::Always, kind};
        case Bush:
        case KindGhost:
        case Trampoline:
        case ThinIce:
        case Cactus:
        case Spiderweb:
        case Vase:
        case MummyAction: return {Hearing::Low, kind};
        case Pumpkin:
        case GiftBag:
        case TakeGiftBag:
        case IceRift:
        case Fish:
        case Candy:
        case HistoryPart:
        case ColdFish:
        case TutorialFish:
        case EgyptFish: return {Hearing::Silent, kind};
        default: throw ArgumentError(fmt::format("enemysName: no sound rule for the kind {}", static_cast<int>(kind)));
    }
}

bool PlayRow(AudioSource& source, const Sound* sound) {
    if (source.IsPlaying() || !sound) return false;
    // Clip, volume and group are all set before each start, because the source still carries those
    // of the row it played last.
    source.SetClip(sound->clip);
    source.SetVolume(sound->volume);
    source.SetGroup(sound->mixerGroup);
    source.Play();
    return true;
}

}  // namespace Purrbit
