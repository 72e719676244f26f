/*
 * Keeps its state in one CoreStorage object: Load adopts the profile's segment or a new one, and
 * the other methods read and change it in place. For a new profile Load also reads the clock, so
 * the clock must have its first time by then.
 */
#include "framework/client/core/core_model.h"

#include <algorithm>
#include <limits>

namespace Quorvel {
namespace {

/// A stored counter may hold anything.
void CountOneMore(int& counter) {
    // At the largest int the counter stays put, since one more would overflow a signed type, which
    // is undefined behaviour.
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

}  // namespace

void CoreModel::Load(std::shared_ptr<CoreStorage> storage) {
    _storage = storage ? std::move(storage) : std::make_shared<CoreStorage>();
    // A null among the saved tags reads as the empty tag.
    if (auto& tags = _storage->displayTagsList) std::erase(*tags, ProgressTag());
    TagsChanged.Raise();
    if (_storage->gameFirstStartTime == 0) _storage->gameFirstStartTime = _clock.GetDateTimeUTC().ticks;
}

bool CoreModel::IsTagEnabled(const ProgressTag& tag) const {
    const std::vector<ProgressTag>& tags = _storage->DisplayTags();
    return std::ranges::find(tags, tag) != tags.end();
}

void CoreModel::EnableTag(const ProgressTag& tag, bool enabled) {
    // Also keeps a tag from being listed twice.
    if (IsTagEnabled(tag) == enabled) return;
    if (enabled) {
        _storage->DisplayTags().push_back(tag);
    } else {
        // Removes every copy, as a loaded list may hold repeats.
        std::erase(_storage->DisplayTags(), tag);
    }
    TagsChanged.Raise();
}

int64_t CoreModel::GetTicksFromFirstStart() const {
    return (_clock.GetDateTimeUTC() - DateTime{_storage->gameFirstStartTime}).count();
}

void CoreModel::ReportAdsWasSeen() {
    CountOneMore(_storage->adsSeenCount);
}

void CoreModel::ReportTutorialEnemyPopup() {
    CountOneMore(_storage->tutorialEnemiesPopupCount);
}

}  // namespace Quorvel
