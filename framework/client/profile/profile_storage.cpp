/*
 * Looks up segments by their exact class and declares the profile's types, with their data names,
 * to the reflection module.
 */
#include "framework/client/profile/profile_storage.h"

#include "framework/core/reflection/module.h"

namespace Quorvel {

ProfileSegment ProfileStorage::FindSegment(std::type_index type) const {
    for (const ProfileSegment& segment : segments) {
        const IProfileStorageSegment* candidate = segment.get();
        // The null test comes first, as `typeid` of a dereferenced null pointer throws. The exact
        // match is what lets the template overload cast statically.
        if (candidate && type == typeid(*candidate)) return segment;
    }
    return nullptr;
}

void DeclareProfileTypes(Module& module) {
    module.Interface<IProfileStorageSegment>("Quorvel.Client.Profile.Model.Storage.IProfileStorageSegment");
    module.Class<ProfileStorage>("Quorvel.Client.Profile.Model.Storage.ProfileStorage")
        .Data("Version", &ProfileStorage::version)
        .Data("Time", &ProfileStorage::time)
        .Data("Segments", &ProfileStorage::segments);
}

}  // namespace Quorvel
