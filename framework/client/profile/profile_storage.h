// The profile: the one document of all that is saved, made of one segment for each profile model.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "framework/core/quorvel.h"

namespace Quorvel {

class Module;

/// A segment's class is declared with `Implements<IProfileStorageSegment>()`; see reflection/module.h.
struct IProfileStorageSegment {
    virtual ~IProfileStorageSegment() = default;
};

/// The document and the model share a segment.
using ProfileSegment = std::shared_ptr<IProfileStorageSegment>;
using ProfileSegments = std::vector<ProfileSegment>;

struct ProfileStorage {
    /// The version code of the build that saved it.
    int version = 0;
    /// The trusted UTC ticks of that moment.
    int64_t time = 0;
    ProfileSegments segments;

    /// The first segment of exactly that class, or null.
    ProfileSegment FindSegment(std::type_index type) const;

    template <class T>
    std::shared_ptr<T> FindSegment() const {
        return std::static_pointer_cast<T>(FindSegment(typeid(T)));
    }
};

void DeclareProfileTypes(Module& module);

}  // namespace Quorvel
