/*
 * Builds the window that asks for a rating, as two panels on one canvas: the first has the row of
 * stars, the second asks an unhappy player to write. The builder only lays them out and hands
 * both, with their buttons and the star widget, to the view, which has the references to switch
 * from one to the other.
 */
#include "game/scenes/windows/rate_us_window.h"

#include "game/scenes/kit/windows.h"
#include "game/screens/rate_us/rate_us_view.h"
#include "game/screens/rate_us/star_system_widget.h"

namespace Purrbit {
namespace {

constexpr int StarCount = 5;
constexpr float StarStep = 150;

StarSystemWidget& AddStars(SceneObject& panel) {
    SceneObject& row = Kit::AddGroup(panel, "Stars", {0, -80}, {StarStep * StarCount, 150});
    StarSystemWidget::References references;
    for (int index = 0; index < StarCount; ++index) {
        // Centres the row on its middle star: with five stars and a step of 150 the places are
        // -300, -150, 0, 150 and 300. Dividing by 2.0f keeps the half step that an even count
        // needs.
        const Kit::Place at{(index - (StarCount - 1) / 2.0f) * StarStep, 0};
        Button& button = Kit::AddPictureButton(row, fmt::format("btStar{}", index + 1), "ui_star_empty", at, 0.95f);
        references.btStars.push_back(&button);
        // The full star is a child of the button and covers its empty one, so hiding it uncovers
        // the empty star. Both lists grow in the same pass, so one index means the same star in
        // each.
        references.imgStars.push_back(&Kit::AddPicture(button.Object(), "ui_star", {}, 0.95f));
    }
    return row.AddComponent<StarSystemWidget>(std::move(references));
}

}  // namespace

RateUsView& BuildRateUsWindow(SceneObject& parent) {
    SceneObject& canvas = Kit::AddCanvas(parent, "RateUs", ViewOrder::RateUs);
    UIBlurTexture& blur = Kit::AddBlurredBackdrop(canvas);

    SceneObject& rating = Kit::AddPanel(canvas, "wRateUs",
                                        {.titleTerm = "RateUs/Title", .size = {900, 560}, .ribbon = Kit::Ribbon::Gold});
    Button& close = Kit::AddCloseButton(rating);
    Kit::AddText(rating, "txtRateUs", {.term = "RateUs/Text", .at = {0, 80}, .box = {760, 150}, .size = 46});
    StarSystemWidget& stars = AddStars(rating);

    // Neither panel sets a position, so this one lies over the first when both are active. It has
    // no cross: the button named for closing it is the one at its foot.
    SceneObject& dislike =
        Kit::AddPanel(canvas, "wDislike", {.titleTerm = "RateUs/Title", .size = {900, 760}, .peek = Kit::Peek::Sad});
    Kit::AddText(dislike, "txtDislike", {.term = "RateUs/Dislike/Text", .at = {0, 150}, .box = {760, 200}, .size = 46});
    const Kit::WideButton contact = Kit::AddWideButton(
        dislike, "btContact", {.term = "RateUs/Contact", .icon = "icon_mail", .at = {0, -60}, .size = {600, 140}});
    const Kit::WideButton later = Kit::AddWideButton(
        dislike, "btCloseDislikeWindow",
        {.term = "RateUs/Later", .at = {0, 120, Anchors::Bottom}, .size = {600, 130}, .face = Kit::Face::Cream});

    return canvas.AddComponent<RateUsView>({.btClose = close,
                                            .starSystemComponent = stars,
                                            .wRateUs = rating,
                                            .wDislike = dislike,
                                            .btCloseDislikeWindow = later.button,
                                            .btContact = contact.button,
                                            .imgBlur = blur});
}

}  // namespace Purrbit
