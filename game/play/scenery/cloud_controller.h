// Dresses the clouds for a planet. On a move between planets they leave with the old one while a spare set comes in
// with the new one, and then they take the spare clouds' places and pictures.
#pragma once

#include <vector>

#include "game/play/scenery/cloud_component.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

class CloudController final : public Component {
public:
    /// The spare clouds' parent waits there between moves.
    static constexpr Vector3 Parking{40, 0, 0};

    struct Cloud {
        CloudComponent& drift;
        /// Stands in for it during a move.
        SpriteRenderer& spare;
    };

    struct References {
        SceneObject& cloudParent;
        SceneObject& dublicateCloudParent;
        std::vector<Cloud> clouds;
    };

    explicit CloudController(References references) : _references(std::move(references)) {}

    /// Both take at least one sprite.
    void SetClouds(const std::vector<Sprite>& sprites);
    void ChangePlanetCloudsMove(const std::vector<Sprite>& sprites, bool left);

private:
    Routine Change(std::vector<Sprite> sprites, bool left);
    void StopClouds(const std::vector<Sprite>& sprites) const;
    void PrepareSpares(const std::vector<Sprite>& sprites) const;
    void TakeOverFromSpares() const;

    References _references;
    RoutineHandle _routine;
};

}  // namespace Purrbit
