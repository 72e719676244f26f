// The enemy card's name, picture and text. It starts hidden.
#pragma once

#include <vector>

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Label;
class SpriteImage;
}  // namespace Platform

namespace Purrbit {

struct EnemyInfoBgDefinition;
struct EnemyInfoDefinition;

class EnemyPopupInfoView final : public Component {
public:
    // None of these are owned, and they must outlive the view. Entries of `btClose` may be null.
    struct References {
        Label& header;
        Label& infoText;
        SpriteImage& imageEnemy;
        SpriteImage& imageEnemyBG;
        SpriteImage& bg;
        std::vector<Button*> btClose;
    };

    // A request only: the view stays up until its listener hides it.
    Event<> CloseClick;

    explicit EnemyPopupInfoView(References references) : _references(std::move(references)) {}

    void SetInfo(const EnemyInfoDefinition& info);
    // Colours the header and the text alike, and leaves the words and the enemy's picture as they
    // are.
    void SetBg(const EnemyInfoBgDefinition& background);

private:
    void Awake() override;

    References _references;
};

}  // namespace Purrbit
