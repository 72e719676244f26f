// A story note, or an icon that behaves like one. Touched by the cat, it flies to the map button, whatever the time
// scale.
#pragma once

#include <string>

#include "game/shell/purrbit.h"
#include "platform/physics/contact_listener.h"
#include "platform/runtime/event.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {
class Renderer;
}

namespace Purrbit {

class HistoryPartMoving final : public Component, public IContactListener {
public:
    struct References {
        /// The root of the note, which leaves the planet with it.
        SceneObject& parent;
        Collider& collider;
        Renderer& sprite;
    };

    /// With its id, at the touch.
    Event<const std::string&> TakePartHistory;

    explicit HistoryPartMoving(References references) : _scene(references) {}

    const std::string& ID() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    /// In the world.
    void SetPoint(Vector3 point) { _point = point; }
    /// For a note that was found before: it can be neither seen nor touched.
    void SetCloseState();

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Move();

    References _scene;
    std::string _id;
    Vector3 _point{0};
    bool _isTake = false;
};

}  // namespace Purrbit
