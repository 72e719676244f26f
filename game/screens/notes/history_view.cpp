/*
 * Turns the number of found parts into a page: which sprites the two stacked images show, and
 * which text stands with them. The page and the zoom meet in `_buttonPressed`, which decides what
 * the next tap does and is cleared with each change of page.
 */
#include "game/screens/notes/history_view.h"

#include "game/screens/notes/picture_scale_component.h"
#include "platform/assets/localization.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"

namespace Purrbit {

void HistoryView::ChangeHistory(int parts) {
    FastClosePicture();
    const References& r = _references;
    SpriteImage& partImage = r.partImage;
    SpriteImage& fullImage = r.fullImage;
    Label& text = r.infoImageText;
    switch (parts) {
        case 1:
            ShowImage(partImage, &r.onePart);
            ShowImage(fullImage, nullptr);
            text.SetText(Localization::Translate(TermPrefix + r.keyOnePart));
            break;
        case 2:
            // Two parts need both images at once, one part in each. At three the whole picture
            // takes `fullImage` alone, so `partImage` is switched off.
            ShowImage(partImage, &r.onePart);
            ShowImage(fullImage, &r.twoPart);
            text.SetText(Localization::Translate(TermPrefix + r.keyTwoPart));
            break;
        case 3:
            ShowImage(partImage, nullptr);
            ShowImage(fullImage, &r.fullPart);
            text.SetText(Localization::Translate(TermPrefix + r.keyAllImage));
            break;
        default:
            ShowImage(partImage, nullptr);
            ShowImage(fullImage, nullptr);
            text.SetText(Localization::Translate(NoteClearTerm));
            break;
    }
}

void HistoryView::PicturePress() {
    if (_buttonPressed) {
        _buttonPressed = false;
        _references.pictureScale.StandartScale();
    } else {
        _buttonPressed = true;
        _references.pictureScale.BigScale();
    }
}

// Flag and scale are reset together. Were the flag left true, the next tap would shrink a picture
// that is already at its own size.
void HistoryView::FastClosePicture() {
    _buttonPressed = false;
    _references.pictureScale.FastStandartScale();
}

void HistoryView::OpenPicture() {
    _references.pictureScale.BigScale();
}

void HistoryView::ClosePicture() {
    _references.pictureScale.StandartScale();
}

void HistoryView::Start() {
    _references.btPicture.Clicked.Subscribe(this, &HistoryView::PicturePress);
}

void HistoryView::ShowImage(SpriteImage& image, const Sprite* sprite) {
    // A null sprite empties the image and deactivates its object, so going from three parts back
    // to one leaves nothing of the whole picture behind.
    image.SetSprite(sprite ? *sprite : Sprite());
    image.Object().SetActive(sprite != nullptr);
}

}  // namespace Purrbit
