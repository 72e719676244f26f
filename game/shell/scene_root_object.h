// The root of a scene that stays loaded, and that its game state switches on and off as a whole.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

class ISceneRootObject {
public:
    virtual ~ISceneRootObject() = default;

    virtual void DisableScene() = 0;
    virtual void EnableScene() = 0;
};

class SceneRootObject final : public Component, public ISceneRootObject {
public:
    using Interfaces = InterfaceList<ISceneRootObject>;

    void DisableScene() override { Object().SetActive(false); }
    void EnableScene() override { Object().SetActive(true); }
};

}  // namespace Purrbit
