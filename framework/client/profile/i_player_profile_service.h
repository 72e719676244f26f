// Holds the profile: takes it from the local save or a cloud copy, hands each model its segment, and saves it.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <typeindex>

#include "framework/client/profile/player_profile_model.h"
#include "platform/runtime/files.h"

namespace Platform {
class Container;
}

namespace Quorvel {

class IPlayerProfileService {
public:
    virtual ~IPlayerProfileService() = default;

    /// Registers the models that the container sees, the first of each class. They load and save in that order.
    virtual void LateResolve(Container& container) = 0;

    /// The model of exactly that class, or null.
    template <class T>
    T* Get() const {
        return dynamic_cast<T*>(FindModel(typeid(T)));
    }

    /// Holds what the local save has, if anything. True only for a document whose version is above 0.
    virtual bool ReadLocalFile() = 0;
    /// The document in a cloud copy, if its version is above 0. It is not held. One that does not parse is logged.
    virtual std::optional<ProfileStorage> ParseRemote(std::span<const uint8_t> bytes) const = 0;
    /// Holds what `ParseRemote` finds. If that is nothing, it answers false and changes nothing.
    virtual bool ImportFromRemote(std::span<const uint8_t> bytes) = 0;
    /// The held document, or null.
    virtual const ProfileStorage* Document() const = 0;

    /// Hands the models their segments of the held document, or else of a new profile.
    virtual void Load() = 0;
    virtual bool LoadedFromSave() const = 0;
    /// The build's version code for a new profile.
    virtual int LoadedVersion() const = 0;

    /// Gathers the segments and writes the local save; nothing without a document. A failed write is only logged.
    virtual void Save() = 0;
    virtual void SetSavingEnabled(bool enabled) = 0;
    /// The held document as plain JSON, or no bytes. It does not gather the segments: save first.
    virtual Bytes ExportForRemote() const = 0;
    /// The file that a read would take now.
    virtual std::filesystem::path GetRawSaveFilePath() const = 0;

protected:
    virtual IPlayerProfileModel* FindModel(std::type_index type) const = 0;
};

}  // namespace Quorvel
