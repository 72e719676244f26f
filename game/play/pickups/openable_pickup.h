// Pick-ups that ignore the cat until they have been opened with an id: a fish, and a candy.
#pragma once

#include <string>
#include <vector>

#include "game/play/definitions/enemys_names.h"
#include "game/shell/purrbit.h"
#include "platform/physics/contact_listener.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/event.h"

namespace Purrbit {

class OpenablePickup : public Component, public IContactListener {
public:
    struct Route {
        /// The root of the pick-up, which leaves the planet with it.
        SceneObject& parent;
        Vector3 point;
        /// Flights per second.
        float speed;
    };

    /// With its id, at the touch.
    Event<const std::string&> OnFish;
    Event<> FishMoveEnd;

    const std::string& ID() const { return _id; }

protected:
    explicit OpenablePickup(Route route) : _route(std::move(route)) {}

    void Open(std::string id);
    void Close() { _open = false; }

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Move();

    Route _route;
    std::string _id;
    bool _open = false;
    bool _isFlying = false;
};

class FishMoving final : public OpenablePickup {
public:
    /// Read by nobody.
    EnemysNames fishNames = EnemysNames::Fish;

    FishMoving(Route route, SpriteRenderer& spriteRenderer, Sprite closedSprite);

    void SetId(std::string id) { Open(std::move(id)); }
    /// Half seen, and not seen at all.
    void SetCloseState();
    void SetCloseStateZero();

private:
    SpriteRenderer& _spriteRenderer;
    Sprite _sprite;
};

/// Gives a candy one of three looks, at random.
class CandySkinChange final : public Component {
public:
    struct References {
        SpriteRenderer& spriteRenderer;
        /// The open looks, and the closed ones. Fewer than three of either is a `ContentError`.
        std::vector<Sprite> sprites;
        std::vector<Sprite> dark;
    };

    explicit CandySkinChange(References references);

    void SetSkin(bool open);

private:
    References _scene;
};

class CandyMove final : public OpenablePickup {
public:
    CandyMove(Route route, CandySkinChange& candySkin) : OpenablePickup(std::move(route)), _candySkin(candySkin) {}

    void SetId(std::string id);
    void SetCloseState();

private:
    CandySkinChange& _candySkin;
};

}  // namespace Purrbit
