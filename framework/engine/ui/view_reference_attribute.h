// Marks a member as a reference to a view, for tools. Nothing in the game reads it.
#pragma once

namespace Quorvel {

struct ViewReferenceAttribute {};

}  // namespace Quorvel
