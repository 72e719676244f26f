// Where the profile is kept between runs.
#pragma once

#include <optional>

#include "framework/client/profile/profile_storage.h"

namespace Quorvel {

class ISerializationService {
public:
    virtual ~ISerializationService() = default;

    virtual void SetSavingEnabled(bool enabled) = 0;
    virtual void Save(const ProfileStorage& document) = 0;
    virtual std::optional<ProfileStorage> Load() = 0;
};

}  // namespace Quorvel
