#include "platform/scene/scene.h"

#include "platform/runtime/log.h"

namespace Platform {

Scene::Scene(std::string name) : _root(new SceneObject(std::move(name))) {
    _root->_scene = this;
    _root->_asleep = true;
}

Scene::~Scene() {
    RunGuarded([this] { Unloading.Raise(); });
    _root->NotifyDestroyed();
    _root->EndLifetimes();
}

}  // namespace Platform
