/*
 * Builds scene objects by running a template's builder afresh each time, and keeps a registry of
 * templates by name. The Instantiate overloads both go through InstantiateAsleep and differ only
 * in what happens between building and waking. Each template shares one recipe among its copies,
 * so the prototype made through one copy serves them all. An empty template throws NullError as
 * soon as its recipe is needed.
 */
#include "platform/scene/template.h"

#include <map>

#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"

namespace Platform {
namespace {

// The transparent comparison lets Find look up a string_view without making a string of it.
struct Registry {
    std::map<std::string, Template, std::less<>> templates;
};

// Counts from 1, so 0 is never the id of a template.
uint64_t NewId() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

struct Template::Recipe {
    std::string name;
    Builder builder;
    uint64_t id = NewId();
    Handle<SceneObject> prototype;
};

Template::Template(std::string name, Builder builder) : _recipe(std::make_shared<Recipe>()) {
    _recipe->name = std::move(name);
    _recipe->builder = std::move(builder);
}

const std::string& Template::Name() const {
    return GetRecipe().name;
}

uint64_t Template::Id() const {
    return GetRecipe().id;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& object = InstantiateAsleep(parent);
    object.Wake();
    return object;
}

SceneObject& Template::Instantiate(Container& container, SceneObject* parent) const {
    SceneObject& object = InstantiateAsleep(parent);
    // Injection comes before Wake, so that components find their dependencies in place when they
    // wake.
    container.AfterConstruction([&container, &object] {
        object.InjectComponents(container);
        object.Wake();
    });
    return object;
}

SceneObject& Template::InstantiateAsleep(SceneObject* parent) const {
    const Recipe& recipe = GetRecipe();
    SceneObject& object = (parent ? *parent : *Scenes().Active()._root).CreateChild(recipe.name, true);
    // When the builder throws, the half-built object is destroyed before the exception goes on to
    // the caller.
    try {
        recipe.builder(object);
    } catch (...) {
        object.Destroy();
        throw;
    }
    return object;
}

const SceneObject& Template::Prototype() const {
    Recipe& recipe = GetRecipe();
    // Built at the first request, under the root of the prototypes scene, and left asleep. It is
    // built again if the handle tests false.
    if (!recipe.prototype) recipe.prototype = InstantiateAsleep(Scenes()._prototypes->_root.get());
    return *recipe.prototype;
}

Template::Recipe& Template::GetRecipe() const {
    if (!_recipe) throw NullError("There is no template.");
    return *_recipe;
}

Template Templates::Register(std::string name, Template::Builder builder) {
    // A taken name is refused and the earlier template stays as it was.
    if (Find(name)) throw ArgumentError(fmt::format("There is already a template '{}'.", name));
    return Engine::Instance<Registry>().templates[name] = Template(name, std::move(builder));
}

Template Templates::Find(std::string_view name) {
    const auto& templates = Engine::Instance<Registry>().templates;
    const auto found = templates.find(name);
    return found == templates.end() ? Template() : found->second;
}

Template Templates::Get(std::string_view name) {
    if (Template found = Find(name)) return found;
    throw ContentError(fmt::format("There is no template '{}'.", name));
}

// The names come out sorted, since the map is ordered by key.
std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Engine::Instance<Registry>().templates) names.push_back(entry.first);
    return names;
}

}  // namespace Platform
