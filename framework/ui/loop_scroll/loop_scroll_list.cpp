/*
 * Passes the recycling list's requests for cells on to a factory, and supplies a source that does
 * nothing while none is set.
 */
#include "framework/ui/loop_scroll/loop_scroll_list.h"

#include "framework/ui/loop_scroll/model_sources.h"

namespace Quorvel {

ILoopScrollModelSource& LoopScrollList::ModelSource() const {
    return _modelSource ? *_modelSource : EmptyModelSource::Instance();
}

SceneObject* LoopScrollList::CreateCell() {
    return Factory() ? &Factory()->GetObject() : nullptr;
}

void LoopScrollList::ReleaseCell(SceneObject& cell) {
    if (Factory()) Factory()->ReturnObject(cell);
}

ILoopScrollItemViewFactory* LoopScrollList::Factory() {
    // An empty optional means not yet searched; one that holds a null handle means searched in
    // vain, so the error is logged only once.
    if (!_factory && !_factory.emplace(Object().GetComponent<ILoopScrollItemViewFactory>())) {
        Log::Error("Cannot find ILoopScrollItemViewFactory for Scroll {}", SceneObjectExtensions::GetFullPath(*this));
    }
    return _factory->Get();
}

}  // namespace Quorvel
