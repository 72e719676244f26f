/*
 * Copies the look and the meow of the model's current cat onto the scene parts given at
 * construction. Nothing here listens for a change of cat, so SetCatSkin has to be called again
 * after one.
 */
#include "game/play/cat/character_skin_control.h"

#include "game/play/cat/character.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/shell/cats/cats_model.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/runtime/errors.h"

namespace Purrbit {

void CharacterSkinControl::SetCatSkin() {
    // Checked before the first write, so a call without a model throws and leaves the old look
    // whole.
    if (!_catsModel) throw StateError("The run cat has no cats to be dressed as");
    const CatDefinition& cat = _catsModel->CurrentCatDef();
    _scene.skeletonAnimation.SetData(cat.sceletonData);
    _scene.animator.SetController(cat.animatorController);
    _scene.trailRenderer.SetColorGradient(cat.gradient);
    _scene.trailRenderer.SetWidthMultiplier(cat.gradientWidth);
    _scene.audioSourceMyaw.SetClip(cat.myaw);
    _scene.character.SetCurrentId(cat.id);
    _scene.woolParticleSystem.Settings().startColors = cat.woolGradient;
}

}  // namespace Purrbit
