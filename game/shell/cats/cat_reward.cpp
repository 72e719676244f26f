/*
 * Describes the cat reward to the reflection module and grants it. Granting opens the cat in the
 * model and then saves the profile.
 */
#include "game/shell/cats/cat_reward.h"

#include "framework/client/profile/i_player_profile_service.h"
#include "framework/core/reflection/module.h"
#include "framework/data_import/import_attributes.h"
#include "game/shell/cats/cats_model.h"

namespace Purrbit {

void DeclareCatReward(Module& module) {
    module.Class<CatReward>("Client.Finance.Models.CatReward")
        .Implements<IReward>()
        .Data("ViewId", &CatReward::viewId)
        .Data("AnalyticsId", &CatReward::analyticsId)
        .Data("ItemId", &CatReward::itemId)
        .Constructor<DbEntityId, std::string, std::string>(
            {ParameterInfo("itemId").Mark(ColumnNameAttribute{"Value"}), "viewId", "analyticsId"},
            DataImportConstructorAttribute{});
}

Task<> CatRewardProcessor::ProcessAsync(CatReward reward) {
    _catsModel.OpenCat(reward.itemId);
    // The model does not save, so without this the new cat would exist in memory only.
    _playerProfileService.Save();
    return Tasks::Completed();
}

}  // namespace Purrbit
