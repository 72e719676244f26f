// The templates that the tables of levels and fish arcs name.
//
// A template's root is the planet's centre, and the thing itself stands above it, facing left. Whatever must be removed
// or counted has a collider that reaches between 3.7 and 7 units from the centre, so the scoring line and the removal
// zone have to span that.
#pragma once

namespace Purrbit {

/// Call it once per engine, before a table of levels is read. Nothing is loaded until a template is used.
void RegisterLevelTemplates();

}  // namespace Purrbit
