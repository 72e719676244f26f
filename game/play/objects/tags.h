// The tags by which the cat, the level objects and the run's fixed zones know one another.
#pragma once

namespace Purrbit::Tags {

inline constexpr const char* Player = "Player";
inline constexpr const char* Planet = "Planet";
/// The air just above the ground, in which a falling cat gets ready to land.
inline constexpr const char* JumpEnd = "JumpEnd";
inline constexpr const char* ScoringLine = "MainCheckPoint";
inline constexpr const char* RemovalZone = "MainDeath";

// Solids
inline constexpr const char* Bouncer = "Mym";
inline constexpr const char* GiftBag = "Podarok";

// Triggers
/// Vanishes when it is touched.
inline constexpr const char* Helper = "HelperKrug";
inline constexpr const char* Fish = "HelperKrugReward";
inline constexpr const char* ThinIce = "Proval";
inline constexpr const char* Enemy = "Enemy";
/// Kills without a sound, and scores nothing.
inline constexpr const char* Hazard = "En2";
inline constexpr const char* Bush = "Kust";
inline constexpr const char* Trampoline = "Batut";
inline constexpr const char* PumpkinScanner = "TikvaScaner";
inline constexpr const char* Pumpkin = "TIkva";
inline constexpr const char* EnemyInfo = "InfoEnemy";
inline constexpr const char* TutorialEnemyInfo = "InfoEnemyTutor";
inline constexpr const char* TutorialPart = "TutorialPart";
inline constexpr const char* Icon = "openIcon";

}  // namespace Purrbit::Tags
