// Marks a trigger that sets off a step of the tutorial.
#pragma once

#include "game/play/tutorial/tutorial_part_types.h"
#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Purrbit {

class TutorialPartComponent final : public Component {
public:
    explicit TutorialPartComponent(TutorialPartTypes type) : _type(type) {}

    TutorialPartTypes GetPartType() const { return _type; }

private:
    TutorialPartTypes _type;
};

}  // namespace Purrbit
