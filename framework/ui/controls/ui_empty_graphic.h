// A graphic that draws nothing, and still takes the pointer.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/ui/graphics/graphic.h"

namespace Quorvel {

class UIEmptyGraphic final : public Graphic {
private:
    void PopulateMesh(Mesh&) override {}
};

}  // namespace Quorvel
