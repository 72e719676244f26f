/*
 * Works in two passes: the first finds the smallest fitted size among the visible labels, the
 * second gives it to all living ones. Text is laid out again only for a label whose text or box
 * has changed.
 */
#include "platform/ui/layout/shared_text_size.h"

#include <algorithm>
#include <limits>

#include "platform/scene/scene_object.h"
#include "platform/text/font.h"
#include "platform/ui/graphics/label.h"

namespace Platform {

SharedTextSize::SharedTextSize(const std::vector<Label*>& labels) {
    for (Label* label : labels) _members.push_back({.label = label, .fullSize = label->Style().size});
}

void SharedTextSize::Refit(Member& member) {
    const Label& label = *member.label;
    const Rect box = label.GetRectTransform().LocalRect();
    if (label.Text() == member.text && box.Size() == member.box) return;

    TextStyle full = label.Style();
    // The fit starts from the full size, not from the shared size set by an earlier pass, so
    // labels can grow back.
    full.size = member.fullSize;
    member.fitted = LayOutText(Font::Default(), label.Text(), full, box).size;
    member.text = label.Text();
    member.box = box.Size();
}

void SharedTextSize::Rebuild() {
    float shared = std::numeric_limits<float>::infinity();
    for (Member& member : _members) {
        if (!member.label || !member.label->Object().IsActiveInHierarchy()) continue;
        Refit(member);
        shared = std::min(shared, member.fitted);
    }
    // No label is visible, so the styles stay as they are.
    if (shared == std::numeric_limits<float>::infinity()) return;

    for (Member& member : _members) {
        if (!member.label) continue;
        TextStyle style = member.label->Style();
        // Hidden labels were not counted, so the cap matters: at a shared 22, one of 18 stays at
        // 18.
        style.size = std::min(member.fullSize, shared);
        member.label->SetStyle(style);
    }
}

}  // namespace Platform
