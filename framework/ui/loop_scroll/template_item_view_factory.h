// Makes a list's cells from a template, through the object pool.
#pragma once

#include "framework/ui/loop_scroll/loop_scroll_contracts.h"
#include "platform/scene/template.h"

namespace Quorvel {

class TemplateItemViewFactory final : public Component, public ILoopScrollItemViewFactory {
public:
    explicit TemplateItemViewFactory(Template viewTemplate) : _viewTemplate(std::move(viewTemplate)) {}

    SceneObject& GetObject() override;
    /// The cell waits under its present parent.
    void ReturnObject(SceneObject& cell) override;

private:
    Template _viewTemplate;
};

}  // namespace Quorvel
