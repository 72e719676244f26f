// A window's title: the translation of a term, or a text as it is.
#pragma once

#include <string>

#include "framework/core/quorvel.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
class LocalizedText;
}  // namespace Platform

namespace Quorvel {

class TitleWidget final : public Component {
public:
    struct References {
        Label& lbTitle;
        /// On the label's object.
        LocalizedText& lbTitleLoc;
    };

    explicit TitleWidget(References references, std::string term = {})
        : _references(references), _term(std::move(term)) {}

    void SetTitleTerm(std::string term);
    /// Stops the translating; the term is kept for `ApplyTerm`.
    void SetTitleText(std::string text);
    /// Shows the term again.
    void ApplyTerm();

private:
    void Awake() override;

    References _references;
    std::string _term;
    bool _showsText = false;
};

}  // namespace Quorvel
