// The notebook's page: the story's picture as far as its parts have been found, with the text of that stage. A tap on
// the picture zooms it, and another brings it back.
#pragma once

#include <string>

#include "game/shell/purrbit.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Label;
class SpriteImage;
}  // namespace Platform

namespace Purrbit {

class PictureScaleComponent;

class HistoryView final : public Component {
public:
    static constexpr const char* TermPrefix = "History/";
    static constexpr const char* NoteClearTerm = "History/noteclear";

    struct References {
        /// The first part, the second, and the whole picture; the parts fit over one another.
        Sprite onePart;
        Sprite twoPart;
        Sprite fullPart;
        SpriteImage& partImage;
        SpriteImage& fullImage;
        /// The stage texts' terms are "History/" and these.
        std::string keyOnePart;
        std::string keyTwoPart;
        std::string keyAllImage;
        Label& infoImageText;
        PictureScaleComponent& pictureScale;
        Button& btPicture;
    };

    explicit HistoryView(References references) : _references(std::move(references)) {}

    /// Always unzoomed. Any count but 1 to 3 shows an empty page.
    void ChangeHistory(int parts);
    void PicturePress();
    void FastClosePicture();
    void OpenPicture();
    void ClosePicture();

private:
    void Start() override;

    void ShowImage(SpriteImage& image, const Sprite* sprite);

    References _references;
    /// The picture is zoomed.
    bool _buttonPressed = false;
};

}  // namespace Purrbit
