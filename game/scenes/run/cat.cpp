/*
 * Assembles the cat as a small tree of scene objects and hands back references to its parts. The
 * order of building follows need: the body first, then the picture with skeleton and animator,
 * then trail and particles, and last the two behaviours, which are given references to what came
 * before. Heights rest on one rule: an object's origin is where it touches the ground, so head,
 * landing trigger and markers all start at `GroundRadius`. The trigger and the markers hang beside
 * the head and not under it, so a hop or a fall of the cat does not carry them along.
 */
#include "game/scenes/run/cat.h"

#include "game/play/cat/cat_jump_and_death.h"
#include "game/play/cat/character.h"
#include "game/play/cat/character_skin_control.h"
#include "game/play/objects/tags.h"
#include "game/scenes/objects/geometry.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_renderer.h"
#include "platform/assets/sprites.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/scene_object.h"
// What the cat's behaviours are given.
#include "game/play/control/game_control.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/pickups/fly_rewards_controller.h"
#include "game/shell/cats/cats_model.h"

namespace Purrbit {
namespace {

using RunGeometry::CatRadius;
using RunGeometry::GroundRadius;

/// The band of air above the ground in which a falling cat begins to land: from just under the top of the resting
/// cat, so that taking off does not enter it, to a jump's last tenth of a second.
constexpr float LandingFrom = 0.5f;
constexpr float LandingTo = 1.5f;
constexpr float LandingWidth = 0.6f;

/// Where the plain fall takes the cat, from its body: over the planet's edge, behind it.
constexpr Vector3 FallEnd{-2.6f, -9, 0};

/// The trail streams from the cat's back, at the middle of its body.
constexpr Vector3 TrailPlace{-0.25f, 0.35f, 0};
constexpr float TrailSeconds = 0.35f;

// The curve starts a piece at 0.6, takes it to 1 at three tenths of its life and then down to 0,
// so that it shrinks away and does not pop out. Unscaled time lets the puff play on while the
// game's time stands still. One order above the cat keeps it in front of the picture.
ParticleSystem& AddPuff(SceneObject& parent) {
    ParticleSettings puff{
        .sprites = {Sprites::Get("particle_puff")},
        .burst = 10,
        .area = {0.6f, 0.2f},
        .lifetime = {0.35f, 0.6f},
        .direction = {30, 150},
        .speed = {1, 2.5f},
        .drag = 3,
        .size = {0.25f, 0.45f},
        .spin = {-90, 90},
        .sizeOverLife = Curve{{0, 0.6f}, {0.3f, 1}, {1, 0}},
        .unscaledTime = true,
    };
    return parent.CreateChild("Puff").AddComponent<ParticleSystem>(std::move(puff),
                                                                   CatJumpAndDeath::NormalSortingOrder + 1);
}

// Unlike the puff, wool has weight and no set direction here, and it ends at a fifth of its size
// instead of nothing.
ParticleSystem& AddWool(SceneObject& parent) {
    ParticleSettings wool{
        .sprites = {Sprites::Get("particle_wool")},
        .burst = 14,
        .area = {0.5f, 0.4f},
        .lifetime = {0.6f, 1.1f},
        .speed = {1.5f, 3.5f},
        .gravity = 4,
        .drag = 1,
        .size = {0.15f, 0.3f},
        .spin = {-180, 180},
        .sizeOverLife = Curve{{0, 1}, {1, 0.2f}},
        .unscaledTime = true,
    };
    return parent.CreateChild("Wool").AddComponent<ParticleSystem>(std::move(wool),
                                                                   CatJumpAndDeath::NormalSortingOrder + 1);
}

}  // namespace

// The scene tree holds all that is made here, and the result only refers to it, so it must not be
// used after the cat's objects are gone.
CatParts AddCat(SceneObject& parent, SceneObject& ground) {
    SceneObject& landing = parent.CreateChild("Landing");
    landing.SetTag(Tags::JumpEnd);
    landing.SetLocalPosition(0, GroundRadius);
    // The box is given by its size and its middle: from 0.5 to 1.5 it is 1 high, with its middle
    // at 1. As a trigger it reports the cat and does not stop it.
    landing.AddComponent<Collider>(
        ColliderShape::Box({LandingWidth, LandingTo - LandingFrom}, {0, (LandingFrom + LandingTo) / 2}),
        ColliderKind::Trigger);
    // The lower end of the height measure. With `highPoint` at the cat's feet, the gap between the
    // two is the height above the ground, and it is zero for a cat at rest.
    SceneObject& lowPoint = parent.CreateChild("Ground point");
    lowPoint.SetLocalPosition(0, GroundRadius);
    SceneObject& startPoint = parent.CreateChild("Start point");
    startPoint.SetLocalPosition(0, GroundRadius);

    SceneObject& head = parent.CreateChild("Head");
    // The head carries the offset to the ground, so the body's own position reads as height: zero
    // is standing.
    head.SetLocalPosition(0, GroundRadius);
    SceneObject& body = head.CreateChild("Cat");
    body.SetTag(Tags::Player);
    auto& rigidbody = body.AddComponent<RigidBody>(RunGeometry::Gravity);
    // Raised by its own radius, the circle has its lowest point at the body's origin, which is the
    // feet.
    auto& collider = body.AddComponent<Collider>(ColliderShape::Circle(CatRadius, {0, CatRadius}));
    auto& character = body.AddComponent<Character>();
    // Left at the body's origin on purpose: that is where the collider touches the ground.
    SceneObject& highPoint = body.CreateChild("Feet");
    // Being a child of the body, the end of the fall moves with it, so the offset is counted from
    // wherever the body is.
    SceneObject& fallEnd = body.CreateChild("Fall end");
    fallEnd.SetLocalPosition(FallEnd);
    auto& meow = body.AddComponent<AudioSource>();

    SceneObject& picture = body.CreateChild("Picture");
    // Renderer and animator must come from the same rig, as the animator's controller moves the
    // bones that the renderer draws.
    const SkeletonData rig = SkeletonData::Get("cat");
    auto& renderer = picture.AddComponent<SkeletonRenderer>(rig, CatJumpAndDeath::NormalSortingOrder);
    auto& animator = picture.AddComponent<Animator>(rig.rig->GetController("Run"));
    SceneObject& trailObject = picture.CreateChild("Trail");
    trailObject.SetLocalPosition(TrailPlace);
    auto& trail = trailObject.AddComponent<TrailRenderer>();
    trail.SetSortingOrder(CatJumpAndDeath::NormalSortingOrder - 1);
    trail.SetDuration(TrailSeconds);
    trail.SetWidthCurve(Curve{{0, 1}, {1, 0}});
    trail.SetGround(ground);
    trail.SetEnabled(false);
    // Both effects hang under the picture, so they come out where the deaths have moved it.
    ParticleSystem& puff = AddPuff(picture);
    ParticleSystem& wool = AddWool(picture);

    // Here the body serves both as the parent and as the visible object, while the picture is
    // passed apart as `cat`. The planet change, in contrast, is given the picture as what is
    // visible.
    auto& jumpAndDeath = body.AddComponent<CatJumpAndDeath>({
        .cat = picture,
        .catParent = body,
        .catAnimator = animator,
        .renderer = renderer,
        .catVisibleObject = body,
        .catHeadParent = head,
        .startPoint = startPoint,
        .loseGameJumpPosition = fallEnd,
        .puffEffectParticleSystem = puff,
        .sherstEffectParticleSystem = wool,
        .character = character,
        .ease = Ease::OutQuad,
        .loseEasing = Ease::InQuad,
    });
    // The wool is shared with the deaths: both behaviours hold the same particle system, so a
    // change to its settings shows in both.
    auto& skinControl = body.AddComponent<CharacterSkinControl>({
        .character = character,
        .skeletonAnimation = renderer,
        .animator = animator,
        .trailRenderer = trail,
        .audioSourceMyaw = meow,
        .woolParticleSystem = wool,
    });

    return {
        .head = head,
        .body = body,
        .picture = picture,
        .character = character,
        .rigidbody = rigidbody,
        .collider = collider,
        .animator = animator,
        .renderer = renderer,
        .trail = trail,
        .highPoint = highPoint,
        .lowPoint = lowPoint,
        .jumpAndDeath = jumpAndDeath,
        .skinControl = skinControl,
    };
}

// Over a slide of 2 seconds, the top comes at 0.9 and the feet are down at 1.8, which leaves the
// last 0.2 on the ground.
Curve SlideHopCurve() {
    return Curve{{0, 0}, {0.45f, 1}, {0.9f, 0}};
}

}  // namespace Purrbit
