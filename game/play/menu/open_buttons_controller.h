// Turns the icons that the cat collects into the progress tags which unlock the main screen's buttons.
#pragma once

#include "game/play/menu/icon_names.h"
#include "platform/runtime/handle.h"

namespace Quorvel {
class ICoreModel;
class IPlayerProfileService;
}  // namespace Quorvel

namespace Purrbit {

class Character;

class OpenButtonsController final : public Tracked {
public:
    OpenButtonsController(Character& character, ICoreModel& coreModel, IPlayerProfileService& profile);

private:
    void OpenButton(IconNames icon);

    ICoreModel& _coreModel;
    IPlayerProfileService& _profile;
};

}  // namespace Purrbit
