/*
 * Keeps one profile document and moves its segments to and from the registered models.
 * `ReadLocalFile` or `ImportFromRemote` fills the document, `Load` hands out its segments, and
 * `Save` gathers them again, stamps the document and passes it to the local service. The models
 * see an imported document only at the next `Load`; a `Save` before that replaces its segments
 * with those the models hold.
 */
#include "framework/client/profile/player_profile_service.h"

#include <algorithm>

#include "framework/client/core/time_cheat_prevention.h"
#include "framework/client/profile/json_profile_config.h"
#include "framework/client/profile/profile_initializer.h"
#include "framework/client/profile/serialization_service.h"
#include "framework/client/storage/file_storage_location.h"
#include "framework/engine/version/version_service.h"
#include "platform/container/container.h"
#include "platform/runtime/log.h"

namespace Quorvel {

void PlayerProfileService::LateResolve(Container& container) {
    for (IPlayerProfileModel* model : container.ResolveAll<IPlayerProfileModel>()) {
        const std::type_index type = typeid(*model);
        if (std::ranges::find(_registrations, type, &Registration::modelType) == _registrations.end())
            _registrations.push_back({type, model->SegmentType(), model});
    }
}

IPlayerProfileModel* PlayerProfileService::FindModel(std::type_index type) const {
    const auto found = std::ranges::find(_registrations, type, &Registration::modelType);
    return found == _registrations.end() ? nullptr : found->model.Get();
}

bool PlayerProfileService::ReadLocalFile() {
    // Replaces the held document whatever the outcome: a load that finds nothing leaves none,
    // whereas a failed `ImportFromRemote` keeps the old one.
    _document = _localService.Load();
    if (!_document || _document->version <= 0) return false;
    Log::Info("[PlayerProfileService] Local save loaded v{0}", _document->version);
    return true;
}

std::optional<ProfileStorage> PlayerProfileService::ParseRemote(std::span<const uint8_t> bytes) const {
    std::optional<ProfileStorage> document = _jsonConfig.Decode(bytes);
    return document && document->version > 0 ? document : std::nullopt;
}

bool PlayerProfileService::ImportFromRemote(std::span<const uint8_t> bytes) {
    std::optional<ProfileStorage> document = ParseRemote(bytes);
    if (!document) return false;
    _document = std::move(document);
    Log::Info("[PlayerProfileService] Remote save loaded v{0}", _document->version);
    return true;
}

void PlayerProfileService::Load() {
    // Asked before the default document is made below, after which `IsCreated` would be true for a
    // new profile too.
    _loadedFromSave = IsCreated();
    _loadedVersion = _loadedFromSave ? _document->version : VersionService::VersionCode();
    if (!_document) _document = {.segments = _initializer ? _initializer->CreateDefault() : ProfileSegments()};

    // A copy, since a listener of one model may save, which replaces the document's segments.
    const ProfileStorage loaded = *_document;
    for (const Registration& registration : _registrations) {
        if (registration.model) registration.model->LoadSegment(loaded.FindSegment(registration.segmentType));
    }
}

void PlayerProfileService::Save() {
    if (!_document) return;
    Log::Info("[PlayerProfileService] Save");
    // The held document is brought up to date even when the local service has saving switched off,
    // so a later `ExportForRemote` still gets the current segments.
    _document->version = VersionService::VersionCode();
    _document->time = _clock.GetDateTimeUTC().ticks;

    // Gathered in a list of its own, because `CurrentSegment` still reads the old segments for
    // models that have ended. Only registrations are walked, so a segment that none of them claims
    // is not carried over.
    ProfileSegments segments;
    for (const Registration& registration : _registrations) {
        if (ProfileSegment segment = CurrentSegment(registration)) segments.push_back(std::move(segment));
    }
    _document->segments = std::move(segments);
    _localService.Save(*_document);
}

ProfileSegment PlayerProfileService::CurrentSegment(const Registration& registration) const {
    // The segment of a model that has ended with its scene lives on in the document.
    return registration.model ? registration.model->SaveSegment() : _document->FindSegment(registration.segmentType);
}

void PlayerProfileService::SetSavingEnabled(bool enabled) {
    _localService.SetSavingEnabled(enabled);
}

Bytes PlayerProfileService::ExportForRemote() const {
    if (!_document) return {};
    Log::Info("[PlayerProfileService] ExportForRemote");
    return _jsonConfig.Encode(*_document);
}

std::filesystem::path PlayerProfileService::GetRawSaveFilePath() const {
    // Built from the default file options, not asked of `_localService`, whose interface knows no
    // path.
    return FileStorageLocation(FileStorageLocation::DefaultOptions()).GetFileNameForRead(StorageGlobals::FileName);
}

}  // namespace Quorvel
