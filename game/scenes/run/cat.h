// Builds the run cat: its body and picture, what it trails and sheds, and the behaviours that move and dress it.
//
//     Head            carried from planet to planet
//       Cat           the body: `Character`, rigid body, collider
//         Picture     mirrored, and moved by the deaths: skeleton, animator, trail
#pragma once

#include "game/shell/purrbit.h"
#include "platform/tween/curve.h"

namespace Platform {
class Animator;
class Collider;
class RigidBody;
class SceneObject;
class SkeletonRenderer;
class TrailRenderer;
}  // namespace Platform

namespace Purrbit {

class CatJumpAndDeath;
class Character;
class CharacterSkinControl;

struct CatParts {
    SceneObject& head;
    SceneObject& body;
    SceneObject& picture;
    Character& character;
    RigidBody& rigidbody;
    Collider& collider;
    Animator& animator;
    SkeletonRenderer& renderer;
    /// Off at first.
    TrailRenderer& trail;
    /// The cat's feet, and the ground below them.
    SceneObject& highPoint;
    SceneObject& lowPoint;
    CatJumpAndDeath& jumpAndDeath;
    CharacterSkinControl& skinControl;
};

/// `parent` stands still at the origin. `ground` is what turns under the cat: the trail lies on it, and the cat walks
/// while it moves. The trigger in which a falling cat gets ready to land comes with the cat.
CatParts AddCat(SceneObject& parent, SceneObject& ground);

/// The cat's height over time as a planet slides away under it, between levels or between planets: up and down again
/// before the slide is over, so that the cat has landed when the next planet is in place.
Curve SlideHopCurve();

}  // namespace Purrbit
