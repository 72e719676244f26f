// The profile's segment of the progress that belongs to no one feature.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/client/core/progress_tag.h"
#include "framework/client/profile/profile_storage.h"

namespace Quorvel {

struct CoreStorage final : IProfileStorageSegment {
    /// In the order in which they were enabled. Absent from the save until a tag has been asked for.
    std::optional<std::vector<ProgressTag>> displayTagsList;
    /// Trusted UTC ticks; 0 until it is set.
    int64_t gameFirstStartTime = 0;
    int adsSeenCount = 0;
    int tutorialEnemiesPopupCount = 0;
    bool appWasFirstTimeStarted = false;
    bool shopWasFirstTimeOpened = false;
    int firstEnemyDeathCount = 0;

    std::vector<ProgressTag>& DisplayTags() { return displayTagsList ? *displayTagsList : displayTagsList.emplace(); }
};

void DeclareCoreTypes(Module& module);

}  // namespace Quorvel
