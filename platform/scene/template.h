// A recipe for an object and its children. Instantiating runs the builder again, so nothing is ever copied.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Platform {

/// Cheap to copy; copies are the same template.
class Template {
public:
    /// Fills in a new object, named after the template. Nothing in it wakes before the builder has returned.
    using Builder = std::function<void(SceneObject& root)>;

    /// No template: it tests false, and using it is an error.
    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return _recipe != nullptr; }
    bool operator==(const Template&) const = default;

    const std::string& Name() const;
    /// Never given to another template.
    uint64_t Id() const;

    /// A new last child of `parent`, or a root object of the active scene, placed locally as the builder leaves it.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same, with its components injected from `container` before they wake.
    SceneObject& Instantiate(Container& container, SceneObject* parent = nullptr) const;
    /// The same, but nothing in it is active until `SceneObject::Wake`.
    SceneObject& InstantiateAsleep(SceneObject* parent = nullptr) const;

    /// One instance that never wakes, for asking what the template holds.
    const SceneObject& Prototype() const;

    template <class T>
    bool Holds() const {
        return Prototype().GetComponentInChildren<T>(Search::IncludeInactive) != nullptr;
    }

private:
    struct Recipe;

    Recipe& GetRecipe() const;

    std::shared_ptr<Recipe> _recipe;
};

/// The templates that tables and configuration name by text.
namespace Templates {

Template Register(std::string name, Template::Builder builder);
/// No template when the name is unknown.
Template Find(std::string_view name);
/// Raises `ContentError` when the name is unknown.
Template Get(std::string_view name);
std::vector<std::string> Names();

}  // namespace Templates
}  // namespace Platform
