// Ready-made ways of filling the cells of a `LoopScrollList`.
#pragma once

#include <span>

#include "framework/engine/scene/scene_object_extensions.h"
#include "framework/ui/loop_scroll/loop_scroll_contracts.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"

namespace Quorvel {

/// Leaves the cells as they are.
class EmptyModelSource final : public ILoopScrollModelSource {
public:
    static EmptyModelSource& Instance() { return Engine::Instance<EmptyModelSource>(); }

    void FillView(SceneObject&, int) override {}
};

/// Fills a cell through its `TView`. A cell that has none is logged and left.
template <class TModel, std::derived_from<ILoopScrollItemView<TModel>> TView>
class LoopScrollModelSource : public ILoopScrollModelSource {
public:
    void FillView(SceneObject& cell, int index) final {
        if (TView* view = cell.GetComponent<TView>()) return FillView(*view, index);
        Log::Error("Cannot find component {} in {}", ShortTypeName(typeid(TView)),
                   SceneObjectExtensions::GetFullPath(cell));
    }

protected:
    virtual void FillView(TView& view, int index) = 0;
};

template <class TModel, class TView>
class ArrayModelSource final : public LoopScrollModelSource<TModel, TView> {
public:
    /// The models are not copied, and must outlive the source. An item beyond them is an `IndexError`.
    explicit ArrayModelSource(std::span<const TModel> objectsToFill) : _objectsToFill(objectsToFill) {}

    using LoopScrollModelSource<TModel, TView>::FillView;

private:
    void FillView(TView& view, int index) override {
        if (index < 0 || index >= std::ssize(_objectsToFill)) {
            throw IndexError(fmt::format("There is no model {} among {}.", index, _objectsToFill.size()));
        }
        view.UpdateView(_objectsToFill[index], index);
    }

    std::span<const TModel> _objectsToFill;
};

}  // namespace Quorvel
