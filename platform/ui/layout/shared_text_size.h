// Gives the labels of one row of buttons one size: the smallest at which each of them fits, so that a caption that had
// to shrink does not stand smaller than its neighbours. Labels that are hidden have no say. Each label's size when it
// is handed in stays the most that it may grow to, and the sizes follow any change of text, of box or of language.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/handle.h"
#include "platform/runtime/math.h"
#include "platform/ui/layout/layout_controller.h"

namespace Platform {

class Label;

class SharedTextSize final : public LayoutController {
public:
    explicit SharedTextSize(const std::vector<Label*>& labels);

    void Rebuild() override;

private:
    struct Member {
        Handle<Label> label;
        /// The size that the label was given: the one that it shrinks from.
        float fullSize = 0;
        /// The size at which its text fits its box on its own, and what that was found for.
        float fitted = 0;
        std::string text;
        Vector2 box{-1, -1};
    };

    /// Updates the member's own fit if its text or box has changed.
    static void Refit(Member& member);

    std::vector<Member> _members;
};

}  // namespace Platform
