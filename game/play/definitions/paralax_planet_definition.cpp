/*
 * Gathers the separate picture fields into one list, whose order must stay that of `Slot` because
 * its values index the list.
 */
#include "game/play/definitions/paralax_planet_definition.h"

#include "platform/runtime/log.h"

namespace Purrbit {

std::vector<Sprite> ParalaxPlanetDefinition::FieldsInOrder() const {
    return {ground,    staticOne, staticTwo,   onePlane1,   onePlane2,
            twoPlane1, twoPlane2, threePlane1, threePlane2, ground1};
}

void ParalaxPlanetDefinition::ToList() {
    sprites = FieldsInOrder();
    Log::Info("YSPESHNO");
}

}  // namespace Purrbit
