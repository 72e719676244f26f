// Bends a label along a spline: each character is lifted to the spline's height and turned along it. It follows the
// label's changes while it is enabled; after a change of the spline, call `ForceUpdate`.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/scene/component.h"

namespace Platform {
class BezierSpline;
class Label;
}  // namespace Platform

namespace Quorvel {

class UICurvedLabel final : public Component {
public:
    struct References {
        /// Without one the label stays straight.
        Handle<BezierSpline> spline;
        /// The one on this object unless it is given.
        Handle<Label> text;
    };

    explicit UICurvedLabel(References references) : _references(std::move(references)) {}

    void ForceUpdate();

private:
    void OnEnable() override;
    void OnDisable() override { _onTextChanged.Disconnect(); }

    void UpdateTextPosition();
    /// The height of the spline's nearest point to (x, 0), both in the label's space.
    float CalcLocalY(float x) const;

    References _references;
    Connection _onTextChanged;
};

}  // namespace Quorvel
