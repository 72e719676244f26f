// Which cats the player owns or can see in the store, and which one runs. Nothing here saves the profile.
#pragma once

#include <optional>

#include "framework/client/profile/player_profile_model.h"
#include "game/shell/cats/cats_storage.h"

namespace Purrbit {

struct CatDefinition;
class CatDefinitions;

/// A cat gets its record when it is first named, in the state that the table gives it.
class ICatsModel {
public:
    virtual ~ICatsModel() = default;

    virtual const DbEntityId& CurrentCat() const = 0;
    virtual void SetCurrentCat(const DbEntityId& id) = 0;
    /// Raises `IndexError` when the current cat is not in the table.
    virtual const CatDefinition& CurrentCatDef() const = 0;

    /// The live record, which stays in place until another profile is loaded.
    virtual CatStorage& GetCat(const DbEntityId& id) = 0;
    virtual void OpenCat(const DbEntityId& id) = 0;
    virtual void SetCatVisible(const DbEntityId& id) = 0;
    virtual void ReportAdsViewed(const DbEntityId& id, int amount) = 0;
};

class CatsModel final : public PlayerProfileModel<CatsStorage>, public ICatsModel {
public:
    using Interfaces = InterfaceList<PlayerProfileModel::Interfaces, ICatsModel>;

    explicit CatsModel(const CatDefinitions& cats) : _cats(cats) {}

    const DbEntityId& CurrentCat() const override { return _storage->currentCat; }
    void SetCurrentCat(const DbEntityId& id) override;
    const CatDefinition& CurrentCatDef() const override;

    CatStorage& GetCat(const DbEntityId& id) override;
    void OpenCat(const DbEntityId& id) override { GetCat(id).state = StoreItemState::Open; }
    void SetCatVisible(const DbEntityId& id) override { GetCat(id).state = StoreItemState::Visible; }
    void ReportAdsViewed(const DbEntityId& id, int amount) override;

private:
    std::shared_ptr<CatsStorage> Save() override { return _storage; }
    void Load(std::shared_ptr<CatsStorage> storage) override;

    const CatDefinition* FindDefinition(const DbEntityId& id) const;

    const CatDefinitions& _cats;
    /// Never null.
    std::shared_ptr<CatsStorage> _storage = std::make_shared<CatsStorage>();
    /// The current cat's row in the table, once asked for; -1 when it has none.
    mutable std::optional<int> _currentCatIndex;
};

}  // namespace Purrbit
