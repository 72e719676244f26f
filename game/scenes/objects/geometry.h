// The measures that the cat, the planet and the level objects must agree on, in world units.
#pragma once

namespace Purrbit::RunGeometry {

/// From the planet's centre to the cat's feet: the radius of the planet's collider.
inline constexpr float GroundRadius = 3.7f;
/// Makes a jump last two thirds of a second, and a trampoline flight a whole one.
inline constexpr float Gravity = 39;
inline constexpr float CatRadius = 0.4f;

}  // namespace Purrbit::RunGeometry
