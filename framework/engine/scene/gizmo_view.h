// How an editing tool should mark the object. It does nothing in the game.
#pragma once

#include <string>

#include "framework/core/quorvel.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Quorvel {

class GizmoView final : public Component {
public:
    static constexpr Color Yellow = Color::Rgb(0xFFEB04);

    float size = 1;
    std::string text;
    bool wireframe = true;
    bool selectedOnly = true;
    bool showAxes = false;
    Color color = Yellow;
};

}  // namespace Quorvel
