// The game's progress tags, which are set and tested in the core model.
#pragma once

#include "framework/client/core/progress_tag.h"
#include "game/shell/purrbit.h"

namespace Purrbit::GameProgress {

inline const ProgressTag TutorialComplete{"TutorialComplete"};
inline const ProgressTag StarterPack{"StarterPack"};
inline const ProgressTag DailyBonus{"DailyBonus"};
inline const ProgressTag MapButton{"MapButton"};
inline const ProgressTag CatStoreButton{"CatStoreButton"};
inline const ProgressTag OpenNoteButton{"OpenNoteButton"};
inline const ProgressTag TutorialReward{"TutorialReward"};

}  // namespace Purrbit::GameProgress
