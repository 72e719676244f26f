// The profile service over a serialization service. It outlives the models of scenes.
#pragma once

#include <optional>
#include <vector>

#include "framework/client/profile/i_player_profile_service.h"

namespace Quorvel {

class IProfileInitializer;
class ISerializationService;
class ITimeCheatPrevention;
class JsonProfileConfig;

// Holds at most one document and a list of registered models, and passes segments between the two.
// `LateResolve` comes before `Load`, which reaches only the models registered by then. What the
// constructor takes is borrowed and must outlive the service.
class PlayerProfileService final : public IPlayerProfileService, public Tracked {
public:
    using Interfaces = InterfaceList<IPlayerProfileService>;

    /// Without an initializer a new profile has no segments.
    PlayerProfileService(ISerializationService& localService, ITimeCheatPrevention& clock,
                         IProfileInitializer* initializer, const JsonProfileConfig& jsonConfig)
        : _localService(localService), _clock(clock), _initializer(initializer), _jsonConfig(jsonConfig) {}

    void LateResolve(Container& container) override;

    bool ReadLocalFile() override;
    std::optional<ProfileStorage> ParseRemote(std::span<const uint8_t> bytes) const override;
    bool ImportFromRemote(std::span<const uint8_t> bytes) override;
    const ProfileStorage* Document() const override { return _document ? &*_document : nullptr; }
    // True also once `Load` has made a new profile, so by itself it does not tell that a save was
    // found.
    bool IsCreated() const { return _document.has_value(); }

    void Load() override;
    bool LoadedFromSave() const override { return _loadedFromSave; }
    int LoadedVersion() const override { return _loadedVersion; }

    void Save() override;
    void SetSavingEnabled(bool enabled) override;
    Bytes ExportForRemote() const override;
    std::filesystem::path GetRawSaveFilePath() const override;

private:
    // Keeps the segment's class beside the model, so that the segment can still be looked up when
    // the model is gone.
    struct Registration {
        std::type_index modelType;
        std::type_index segmentType;
        Handle<IPlayerProfileModel> model;
    };

    IPlayerProfileModel* FindModel(std::type_index type) const override;
    ProfileSegment CurrentSegment(const Registration& registration) const;

    ISerializationService& _localService;
    ITimeCheatPrevention& _clock;
    IProfileInitializer* _initializer;
    const JsonProfileConfig& _jsonConfig;
    std::vector<Registration> _registrations;
    std::optional<ProfileStorage> _document;
    // Set by `Load` and left alone by `Save`, so it keeps its value when the document takes the
    // build's own version.
    int _loadedVersion = 0;
    bool _loadedFromSave = false;
};

}  // namespace Quorvel
