// Spreads the characters of the label on its object. Each line keeps the point by which it is aligned.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/ui/graphics/mesh_effect.h"

namespace Quorvel {

class LetterSpacing final : public MeshEffect {
public:
    /// What is added between two characters, in hundredths of the font size.
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    void ModifyMesh(Mesh& mesh) override;

private:
    float _spacing = 7;
};

}  // namespace Quorvel
