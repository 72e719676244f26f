// Keeps the label on its object showing the translation of a term, for as long as it is enabled.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Platform {

class LocalizedText final : public Component {
public:
    explicit LocalizedText(std::string term = {}) : _term(std::move(term)) {}

    const std::string& Term() const { return _term; }
    /// Translates at once if the term is another one.
    void SetTerm(std::string term);

    /// Translates now. Nothing happens while it is disabled or has no term; without a label it raises `NullError`.
    void Apply();

private:
    void OnEnable() override;
    void OnDisable() override { _onLanguageChanged.Disconnect(); }

    std::string _term;
    Connection _onLanguageChanged;
};

}  // namespace Platform
