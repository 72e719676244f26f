/*
 * Joins the scenery, the cat, the check point flag and the gift of the reward window into the one
 * behaviour that changes planets. Apart from an object to hold that behaviour it builds nothing,
 * so all that it is given must exist already.
 */
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/sound/i_sound_service.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/control/game_control.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/revival/respawn_cost_returner.h"
#include "game/scenes/run/cat.h"
#include "game/scenes/run/scenery.h"
#include "game/screens/tablet/tablet_mediator.h"
#include "platform/animation/skeleton.h"
#include "platform/render/sprite_renderer.h"

namespace Purrbit {

// The gift belongs to the screens and not to the world, so this can run only after the reward
// window is built.
PlanetChangeControl& BuildPlanetChangeControl(SceneObject& parent, const Scenery& scenery, const CatParts& cat,
                                              SpriteRenderer& checkPointFlag, Skeleton& gift) {
    // The hop comes from the same `SlideHopCurve` that the game control gets, so a change there
    // alters both slides alike.
    return parent.CreateChild("Planet change")
        .AddComponent<PlanetChangeControl>({
            .planet = scenery.planet,
            .dublicate = scenery.duplicate,
            .checkPointImage = checkPointFlag,
            .backGround = scenery.sky,
            .blackWhiteEffect = scenery.blackWhiteEffect,
            .cloudController = scenery.clouds,
            .paralaxController = scenery.parallax,
            .moon = scenery.moon,
            .winterPart = scenery.winterPart,
            .gift = gift,
            // The body both hops and is switched off on a closed planet.
            .cat = {.character = cat.body,
                    .head = cat.head,
                    .transform = cat.body,
                    .visible = cat.picture,
                    .body = cat.rigidbody,
                    .animator = cat.animator},
            .jumpCurve = SlideHopCurve(),
        });
}

}  // namespace Purrbit
