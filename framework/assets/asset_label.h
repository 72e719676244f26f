// The label by which a set of assets is loaded, and the categories under which loads are released together.
#pragma once

#include <string>
#include <utility>

#include "framework/core/quorvel.h"

namespace Quorvel {

struct AssetLabel {
    std::string label;

    AssetLabel() = default;
    explicit AssetLabel(std::string text) : label(std::move(text)) {}

    const std::string& ToString() const { return label; }
};

/// Any other text serves as a category too.
namespace CatalogCategory {

inline constexpr const char* Persistent = "Persistent";
inline constexpr const char* Level = "Level";
inline constexpr const char* Default = Persistent;

}  // namespace CatalogCategory
}  // namespace Quorvel
