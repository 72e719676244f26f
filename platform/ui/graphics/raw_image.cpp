/*
 * Maps the chosen part of the texture onto one tinted quad.
 */
#include "platform/ui/graphics/raw_image.h"

namespace Platform {

void RawImage::PopulateMesh(Mesh& mesh) {
    mesh.AddQuad(GetRectTransform().LocalRect(), _uvRect, ToColor32(GetColor()));
}

}  // namespace Platform
