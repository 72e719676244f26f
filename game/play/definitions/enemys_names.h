// The kinds of level objects, which contacts, sounds, enemy cards and the level tool share. Saves hold them by name.
#pragma once

#include <boost/describe/enum.hpp>

#include "game/shell/purrbit.h"

namespace Purrbit {

/// An `Up` kind is the same pick-up at the height of a jump.
enum class EnemysNames {
    WoodStick = 0,
    Saw = 1,
    Bush = 2,
    AngryBush = 3,
    WoodenStake = 4,
    Trap = 5,
    BonesFish = 6,
    BonesFishUp = 38,
    KindGhost = 7,
    AngryGhost = 8,
    ZombieHand = 9,
    Pumpkin = 10,
    ChristmasStick = 11,
    Snowball = 12,
    GiftBag = 13,
    /// The emptied bag.
    TakeGiftBag = 14,
    Trampoline = 15,
    ThinIce = 16,
    IceRift = 17,
    Rocket = 34,
    SmallBomb = 35,
    Fish = 18,
    Candy = 19,
    /// A story note.
    HistoryPart = 21,
    ColdFish = 22,
    ColdFishUp = 40,
    TutorialFish = 23,
    EgyptFish = 24,
    EgyptFishUp = 39,
    Obelisk = 25,
    Tumbleweed = 26,
    Cactus = 27,
    AngryCactus = 28,
    Mummy = 29,
    /// The mummy's head, which bounces the cat.
    MummyAction = 37,
    Spiderweb = 30,
    Skorpion = 31,
    Vase = 32,
    /// The trigger that shows an enemy's card.
    InfoObj = 33,
    /// An icon that unlocks a button of the main screen.
    OpenObj = 36,
    TutorialNewFish = 98,
    None = 99,
};
BOOST_DESCRIBE_ENUM(EnemysNames, WoodStick, Saw, Bush, AngryBush, WoodenStake, Trap, BonesFish, BonesFishUp, KindGhost,
                    AngryGhost, ZombieHand, Pumpkin, ChristmasStick, Snowball, GiftBag, TakeGiftBag, Trampoline,
                    ThinIce, IceRift, Rocket, SmallBomb, Fish, Candy, HistoryPart, ColdFish, ColdFishUp, TutorialFish,
                    EgyptFish, EgyptFishUp, Obelisk, Tumbleweed, Cactus, AngryCactus, Mummy, MummyAction, Spiderweb,
                    Skorpion, Vase, InfoObj, OpenObj, TutorialNewFish, None)

}  // namespace Purrbit
