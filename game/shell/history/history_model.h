// The story notes that the player has found, and the enemies whose card has been shown. Nothing here saves the profile.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/client/profile/player_profile_model.h"
#include "game/shell/purrbit.h"

namespace Purrbit {

enum class EnemysNames;

/// Each list is in the order of finding, holds nothing twice, and is absent from the save until it has been asked for.
struct HistoryStorage final : IProfileStorageSegment {
    std::optional<std::vector<std::string>> historyList;
    std::optional<std::vector<EnemysNames>> enemyInfoList;

    std::vector<std::string>& HistoryList() { return historyList ? *historyList : historyList.emplace(); }
    std::vector<EnemysNames>& EnemyInfoList() { return enemyInfoList ? *enemyInfoList : enemyInfoList.emplace(); }
};

void DeclareHistoryStorage(Module& module);

class IHistoryModel {
public:
    virtual ~IHistoryModel() = default;

    virtual int HistoryItemsCount() const = 0;
    virtual void AddToHistory(const std::string& partId) = 0;
    virtual bool HaveInHistory(const std::string& partId) const = 0;

    virtual bool WasEnemyViewed(EnemysNames enemy) const = 0;
    virtual void ViewEnemy(EnemysNames enemy) = 0;
};

class HistoryModel final : public PlayerProfileModel<HistoryStorage>, public IHistoryModel {
public:
    using Interfaces = InterfaceList<PlayerProfileModel::Interfaces, IHistoryModel>;

    int HistoryItemsCount() const override { return static_cast<int>(_storage->HistoryList().size()); }
    void AddToHistory(const std::string& partId) override;
    bool HaveInHistory(const std::string& partId) const override;

    bool WasEnemyViewed(EnemysNames enemy) const override;
    void ViewEnemy(EnemysNames enemy) override;

private:
    std::shared_ptr<HistoryStorage> Save() override { return _storage; }
    void Load(std::shared_ptr<HistoryStorage> storage) override;

    /// Never null.
    std::shared_ptr<HistoryStorage> _storage = std::make_shared<HistoryStorage>();
};

}  // namespace Purrbit
