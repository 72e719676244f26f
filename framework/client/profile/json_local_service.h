// Keeps the profile as JSON in a storage location. A text that holds no profile is logged and set aside.
#pragma once

#include "framework/client/profile/serialization_service.h"
#include "platform/container/contracts.h"

namespace Quorvel {

class IStorageLocation;
class JsonProfileConfig;

class JsonLocalService final : public ISerializationService {
public:
    using Interfaces = InterfaceList<ISerializationService>;

    JsonLocalService(IStorageLocation& location, const JsonProfileConfig& jsonConfig)
        : _location(location), _jsonConfig(jsonConfig) {}

    void SetSavingEnabled(bool enabled) override { _savingEnabled = enabled; }
    void Save(const ProfileStorage& document) override;
    std::optional<ProfileStorage> Load() override;

private:
    IStorageLocation& _location;
    const JsonProfileConfig& _jsonConfig;
    bool _savingEnabled = true;
};

}  // namespace Quorvel
