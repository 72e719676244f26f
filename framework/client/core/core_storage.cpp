/*
 * Declares to the type registry how the core segment and its fields are named in saves.
 */
#include "framework/client/core/core_storage.h"

#include "framework/core/reflection/module.h"

namespace Quorvel {

void DeclareCoreTypes(Module& module) {
    // The strings are independent of the C++ names: a member can be renamed freely, while a
    // changed string no longer matches what existing saves hold.
    module.Class<CoreStorage>("Quorvel.Client.Core.Model.Storage.CoreStorage")
        .Implements<IProfileStorageSegment>()
        .Data("DisplayTagsList", &CoreStorage::displayTagsList)
        .Data("GameFirstStartTime", &CoreStorage::gameFirstStartTime)
        .Data("AdsSeenCount", &CoreStorage::adsSeenCount)
        .Data("TutorialEnemiesPopupCount", &CoreStorage::tutorialEnemiesPopupCount)
        .Data("AppWasFirstTimeStarted", &CoreStorage::appWasFirstTimeStarted)
        .Data("ShopWasFirstTimeOpened", &CoreStorage::shopWasFirstTimeOpened)
        .Data("FirstEnemyDeathCount", &CoreStorage::firstEnemyDeathCount);
}

}  // namespace Quorvel
