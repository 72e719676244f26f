// The progress tags, the time of the first start, and the counters of the tutorial and the analytics. Nothing here
// saves the profile.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/client/core/core_storage.h"
#include "framework/client/core/time_cheat_prevention.h"
#include "framework/client/profile/player_profile_model.h"
#include "platform/runtime/event.h"

namespace Quorvel {

// Only tags announce their changes; whoever reads the counters and flags has to ask again.
class ICoreModel {
public:
    /// After a tag has changed, and after the profile has loaded.
    Event<> TagsChanged;

    virtual ~ICoreModel() = default;

    virtual bool IsTagEnabled(const ProgressTag& tag) const = 0;
    // Asking for the state that the tag already has changes nothing and raises no event.
    virtual void EnableTag(const ProgressTag& tag, bool enabled) = 0;

    /// By the trusted clock.
    virtual int64_t GetTicksFromFirstStart() const = 0;

    // Adds one to the count, which stops at the largest int.
    virtual void ReportAdsWasSeen() = 0;
    virtual int AdsSeenCount() const = 0;
    virtual void ReportTutorialEnemyPopup() = 0;
    virtual int TutorialEnemiesPopupCount() const = 0;
    // The interface has no way to clear this flag, so repeated reports change nothing.
    virtual void ReportAppFirstTimeStarted() = 0;
    virtual bool AppWasFirstTimeStarted() const = 0;
    virtual void ReportShopFirstTimeOpened() = 0;
    virtual bool ShopWasFirstTimeOpened() const = 0;
    // Replaces the count, unlike the reports that add one, and takes the value as it is.
    virtual void SetFirstEnemyDeathCount(int count) = 0;
    virtual int FirstEnemyDeathCount() const = 0;
};

// One storage object backs the reads and the writes, and the same object is what the profile
// receives on saving.
class CoreModel final : public PlayerProfileModel<CoreStorage>, public ICoreModel {
public:
    using Interfaces = InterfaceList<PlayerProfileModel::Interfaces, ICoreModel>;

    // The clock is held by reference, so it must outlive the model.
    explicit CoreModel(ITimeCheatPrevention& clock) : _clock(clock) {}

    bool IsTagEnabled(const ProgressTag& tag) const override;
    void EnableTag(const ProgressTag& tag, bool enabled) override;

    int64_t GetTicksFromFirstStart() const override;

    void ReportAdsWasSeen() override;
    int AdsSeenCount() const override { return _storage->adsSeenCount; }
    void ReportTutorialEnemyPopup() override;
    int TutorialEnemiesPopupCount() const override { return _storage->tutorialEnemiesPopupCount; }
    void ReportAppFirstTimeStarted() override { _storage->appWasFirstTimeStarted = true; }
    bool AppWasFirstTimeStarted() const override { return _storage->appWasFirstTimeStarted; }
    void ReportShopFirstTimeOpened() override { _storage->shopWasFirstTimeOpened = true; }
    bool ShopWasFirstTimeOpened() const override { return _storage->shopWasFirstTimeOpened; }
    void SetFirstEnemyDeathCount(int count) override { _storage->firstEnemyDeathCount = count; }
    int FirstEnemyDeathCount() const override { return _storage->firstEnemyDeathCount; }

private:
    // Hands out the live object, not a snapshot: a change made after the call shows in what the
    // caller holds.
    std::shared_ptr<CoreStorage> Save() override { return _storage; }
    // A null segment is replaced by a default one. Otherwise the model shares the object passed in
    // and goes on changing it.
    void Load(std::shared_ptr<CoreStorage> storage) override;

    // Read for the time of the first start and for the ticks that have passed since.
    ITimeCheatPrevention& _clock;
    /// Never null.
    std::shared_ptr<CoreStorage> _storage = std::make_shared<CoreStorage>();
};

}  // namespace Quorvel
