// The owner of one segment of the profile. The profile service finds it by its binding as `IPlayerProfileModel`:
//
//     using Interfaces = InterfaceList<PlayerProfileModel::Interfaces, ICatsModel>;
#pragma once

#include <memory>
#include <typeindex>

#include "framework/client/profile/profile_storage.h"
#include "platform/container/contracts.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/type_name.h"

namespace Quorvel {

class IPlayerProfileModel {
public:
    virtual ~IPlayerProfileModel() = default;

    virtual std::type_index SegmentType() const = 0;
    virtual ProfileSegment SaveSegment() = 0;
    virtual void LoadSegment(ProfileSegment segment) = 0;
};

template <class T>
class PlayerProfileModel : public IPlayerProfileModel, public Tracked {
public:
    using Interfaces = InterfaceList<IPlayerProfileModel>;

    std::type_index SegmentType() const final { return typeid(T); }
    ProfileSegment SaveSegment() final { return Save(); }

    void LoadSegment(ProfileSegment segment) final {
        std::shared_ptr<T> own = std::dynamic_pointer_cast<T>(segment);
        if (segment && !own) throw CastError("The segment is no " + TypeName(typeid(T)) + ".");
        Load(std::move(own));
    }

protected:
    /// The current segment, which need not be the one that was loaded.
    virtual std::shared_ptr<T> Save() = 0;
    /// Null when the profile has no such segment.
    virtual void Load(std::shared_ptr<T> storage) = 0;
};

}  // namespace Quorvel
