// A recycling list whose cells come from the `ILoopScrollItemViewFactory` on its object, and are filled by a model
// source. Its owner sets the source and the item count.
#pragma once

#include <memory>
#include <optional>

#include "framework/ui/loop_scroll/loop_scroll_contracts.h"
#include "platform/ui/controls/recycling_list.h"

namespace Quorvel {

class LoopScrollList final : public RecyclingList {
public:
    using RecyclingList::RecyclingList;

    /// The `EmptyModelSource` until another is set.
    ILoopScrollModelSource& ModelSource() const;
    /// The cells in sight stay as they are until `RefillCells` or `SetItemCount`.
    void SetModelSource(std::shared_ptr<ILoopScrollModelSource> source) { _modelSource = std::move(source); }

private:
    SceneObject* CreateCell() override;
    void ReleaseCell(SceneObject& cell) override;
    void FillCell(SceneObject& cell, int index) override { ModelSource().FillView(cell, index); }

    /// Null when there is none. It is looked for only once.
    ILoopScrollItemViewFactory* Factory();

    std::shared_ptr<ILoopScrollModelSource> _modelSource;
    std::optional<Handle<ILoopScrollItemViewFactory>> _factory;
};

}  // namespace Quorvel
