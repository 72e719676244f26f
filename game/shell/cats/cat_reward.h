// A cat as the reward of a shop offer. The player then owns it, but it does not become the current one.
#pragma once

#include "framework/client/finance/rewards/reward_processor.h"
#include "framework/db/db_entity_id.h"
#include "game/shell/purrbit.h"

namespace Quorvel {
class IPlayerProfileService;
class Module;
}  // namespace Quorvel

namespace Purrbit {

class ICatsModel;

struct CatReward final : BaseReward {
    DbEntityId itemId;

    CatReward() = default;
    explicit CatReward(DbEntityId cat, std::string view = {}, std::string analytics = {})
        : BaseReward(std::move(view), std::move(analytics)), itemId(std::move(cat)) {}

    /// "CatReward=Pearl"
    std::string ToString() const override { return "CatReward=" + itemId.ToString(); }
};

void DeclareCatReward(Module& module);

class CatRewardProcessor final : public RewardProcessor<CatReward> {
public:
    CatRewardProcessor(ICatsModel& catsModel, IPlayerProfileService& playerProfileService)
        : _catsModel(catsModel), _playerProfileService(playerProfileService) {}

private:
    Task<> ProcessAsync(CatReward reward) override;
    std::string GetLabel(const CatReward& reward, LabelOptions) const override { return reward.itemId.ToString(); }

    ICatsModel& _catsModel;
    IPlayerProfileService& _playerProfileService;
};

}  // namespace Purrbit
