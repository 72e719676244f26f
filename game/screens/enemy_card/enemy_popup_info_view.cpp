/*
 * Fills the enemy card and reports its closing. The texts and picture come from the enemy's
 * definition and the backgrounds and text colour from another, so the two setters can be called in
 * either order.
 */
#include "game/screens/enemy_card/enemy_popup_info_view.h"

#include "game/play/definitions/enemy_info_definitions.h"
#include "platform/assets/localization.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"

namespace Purrbit {

void EnemyPopupInfoView::Awake() {
    // Several buttons may close the card; all raise the same event, and empty entries are passed
    // over.
    for (Button* button : _references.btClose) {
        if (button) button->Clicked.Subscribe(this, [this] { CloseClick.Raise(); });
    }
    Object().SetActive(false);
}

void EnemyPopupInfoView::SetInfo(const EnemyInfoDefinition& info) {
    // Translated at the moment of the call; a later change of language shows only after another
    // `SetInfo`.
    _references.header.SetText(Localization::Translate(info.nameKey));
    _references.infoText.SetText(Localization::Translate(info.infoKey));
    _references.imageEnemy.SetSprite(info.enemyInfoImage);
}

void EnemyPopupInfoView::SetBg(const EnemyInfoBgDefinition& background) {
    _references.bg.SetSprite(background.panelBG);
    _references.imageEnemyBG.SetSprite(background.enemyBG);
    _references.header.SetColor(background.colorText);
    _references.infoText.SetColor(background.colorText);
}

}  // namespace Purrbit
