/*
 * Puts the translation of a term into the label on the same object, when enabled and whenever the
 * term or the language changes.
 */
#include "platform/ui/graphics/localized_text.h"

#include "platform/assets/localization.h"
#include "platform/runtime/errors.h"
#include "platform/ui/graphics/label.h"

namespace Platform {

void LocalizedText::SetTerm(std::string term) {
    if (_term == term) return;
    _term = std::move(term);
    Apply();
}

void LocalizedText::Apply() {
    if (!IsEnabled() || _term.empty()) return;
    auto* label = Object().GetComponent<Label>();
    if (!label) throw NullError("'" + Object().Path() + "' has no label to translate.");
    label->SetText(Localization::Translate(_term));
}

void LocalizedText::OnEnable() {
    _onLanguageChanged = Localization::Relocalized().Subscribe([this] { Apply(); });
    // Catches up with a term or language that changed while this was disabled.
    Apply();
}

}  // namespace Platform
