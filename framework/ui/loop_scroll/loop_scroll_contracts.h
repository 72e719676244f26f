// What a `LoopScrollList` asks of others: to make its cells, and to fill them.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/scene/scene_object.h"

namespace Quorvel {

/// A component on the list's own object.
class ILoopScrollItemViewFactory {
public:
    virtual ~ILoopScrollItemViewFactory() = default;

    virtual SceneObject& GetObject() = 0;
    virtual void ReturnObject(SceneObject& cell) = 0;
};

class ILoopScrollModelSource {
public:
    virtual ~ILoopScrollModelSource() = default;

    virtual void FillView(SceneObject& cell, int index) = 0;
};

/// A component on a cell.
template <class TModel>
class ILoopScrollItemView {
public:
    virtual ~ILoopScrollItemView() = default;

    virtual void UpdateView(const TModel& model, int index) = 0;
};

}  // namespace Quorvel
