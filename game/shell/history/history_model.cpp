/*
 * Keeps both lists free of duplicates by searching before each append, and declares the names
 * under which they are stored. Every access goes through the storage's getters, which create an
 * absent list, so even a question asked of a new profile leaves an empty list behind.
 */
#include "game/shell/history/history_model.h"

#include <algorithm>

#include "framework/core/reflection/module.h"
#include "game/play/definitions/enemys_names.h"

namespace Purrbit {

void DeclareHistoryStorage(Module& module) {
    module.Class<HistoryStorage>("Client.Core.Model.Storage.HistoryStorage")
        .Implements<IProfileStorageSegment>()
        .Data("HistoryList", &HistoryStorage::historyList)
        .Data("EnemyInfoList", &HistoryStorage::enemyInfoList);
}

void HistoryModel::AddToHistory(const std::string& partId) {
    if (!HaveInHistory(partId)) _storage->HistoryList().push_back(partId);
}

bool HistoryModel::HaveInHistory(const std::string& partId) const {
    // `const` does not reach through the shared pointer, so this const method can still create the
    // list.
    const std::vector<std::string>& parts = _storage->HistoryList();
    return std::ranges::find(parts, partId) != parts.end();
}

bool HistoryModel::WasEnemyViewed(EnemysNames enemy) const {
    const std::vector<EnemysNames>& enemies = _storage->EnemyInfoList();
    return std::ranges::find(enemies, enemy) != enemies.end();
}

void HistoryModel::ViewEnemy(EnemysNames enemy) {
    if (!WasEnemyViewed(enemy)) _storage->EnemyInfoList().push_back(enemy);
}

// Null is replaced by an empty storage, since the other methods dereference `_storage` unchecked.
void HistoryModel::Load(std::shared_ptr<HistoryStorage> storage) {
    _storage = storage ? std::move(storage) : std::make_shared<HistoryStorage>();
}

}  // namespace Purrbit
