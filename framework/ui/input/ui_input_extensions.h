// Questions about this frame's touches. The engine has one pointer, which is both the mouse and the touch with id 0.
#pragma once

#include <optional>

#include "framework/core/quorvel.h"

namespace Quorvel::UiInputExtensions {

/// `OnFilteredUI` is over the interface, but over nothing that has a `UIClickFilter`.
enum class PointerOverUIResult { OnUI, PassUI, OnFilteredUI };

/// A touch has ended.
bool IsAnyClickPresent();
/// A touch has begun or moved.
bool IsUserAnytherePressed();
bool IsMouseDownOrTouchBegan();

/// For one touch, or without an id for the mouse. Only with `hitOnlyFilter` can the answer be `OnFilteredUI`.
PointerOverUIResult IsPointerOverUISceneObject(bool hitOnlyFilter, std::optional<int> pointerId);
/// For the mouse, and then for the touches that have just begun: all of them, or the one with that id.
PointerOverUIResult IsPointerOverUIObject(bool hitOnlyFilter = false, std::optional<int> pointerId = {});

}  // namespace Quorvel::UiInputExtensions
