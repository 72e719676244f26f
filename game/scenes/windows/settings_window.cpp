/*
 * Builds the whole settings window in code and hands its controls to a SettingsView.
 * BuildSettingsWindow makes the canvas, the blurred backdrop and the panel, then fills the panel
 * from the top down with hand-set offsets. The helpers each build one row or button and return
 * references to the parts that the view needs. The view is attached last, since its references can
 * only bind to controls that already exist. No click is handled here.
 */
#include "game/scenes/windows/settings_window.h"

#include "game/scenes/kit/windows.h"
#include "game/screens/settings/move_language_component.h"
#include "game/screens/settings/settings_view.h"
#include "game/screens/settings/toggle_button_component.h"
#include "game/screens/settings/version_widget.h"
#include "platform/ui/canvas/rect_mask.h"

namespace Purrbit {
namespace {

// Shared by the switch rows, the language row and its header. On the panel's width of 900 a
// centred row leaves 70 free at either side.
constexpr float RowWidth = 760;

/// An icon, a caption and the switch, across the panel.
ToggleButtonComponent& AddSwitch(SceneObject& panel, const std::string& name, std::string_view icon, std::string term,
                                 float y) {
    // The offset is measured from the panel's top, so lower rows have more negative values. The
    // two switches sit at -190 and -330, 140 apart, which leaves a gap of 20 between rows 120
    // high.
    SceneObject& row = Kit::AddGroup(panel, name + "Row", {0, y, Anchors::Top}, {RowWidth, 120});
    // Added before the icon, which shares its place and has to be drawn over it.
    Kit::AddPicture(row, "ui_square_cream", {60, 0, Anchors::Left}, 0.85f);
    Kit::AddPicture(row, icon, {60, 6, Anchors::Left}, 0.7f);
    Kit::AddText(row, "Caption",
                 {.term = std::move(term), .at = {-40, 0}, .box = {360, 80}, .size = 50, .alignment = Anchors::Left});

    Button& track = Kit::AddPictureButton(row, "bt" + name, "ui_toggle_track", {-110, 0, Anchors::Right});
    // A child of the track, so the knob is positioned relative to the track and moves along with
    // it.
    SceneObject& knob = Kit::AddPicture(track.Object(), "ui_toggle_knob", {}, 0.95f).Object();
    // The component recolours and slides parts that it does not create, so they are passed in. The
    // dereference relies on the button's own object carrying a SpriteImage, not a child of it.
    return row.AddComponent<ToggleButtonComponent>({.anchoredPosition = 48,
                                                    .red = Palette::Red,
                                                    .green = Palette::Green,
                                                    .btSlider = track,
                                                    .sliderTransform = RectTransform::Of(knob),
                                                    .imageColor = *track.Object().GetComponent<SpriteImage>()});
}

/// The name between the arrows, in a window that hides the names on their way in and out.
struct LanguageSelector {
    Button& left;
    Button& right;
    // All three members are references into the scene, so a selector may be copied freely but is
    // valid only as long as the row exists.
    MoveLanguageComponent& move;
};

LanguageSelector AddLanguageSelector(SceneObject& panel, float y) {
    SceneObject& row = Kit::AddGroup(panel, "LanguageRow", {0, y, Anchors::Top}, {RowWidth, 130});
    Button& left = Kit::AddRoundButton(row, "btLeftLanguage", "icon_left", {60, 0, Anchors::Left});
    Button& right = Kit::AddRoundButton(row, "btRightLanguage", "icon_right", {-60, 0, Anchors::Right});
    Kit::AddPicture(row, "ui_pill", {}, {480, 110});
    // Each name's box is 420 wide in a window of 440, so a resting name keeps 10 clear of the
    // clipping edge at either side.
    SceneObject& window = Kit::AddGroup(row, "Names", {}, {440, 100});
    // Clips both names to the window. Without it the waiting name, whose box spans 230 to 650 from
    // the row's middle, would lie over the right arrow at 320.
    window.AddComponent<RectMask>();
    const Kit::TextOptions name{.box = {420, 80}, .size = 52};
    Label& current = Kit::AddText(window, "txtCurrent", name);
    Label& incoming = Kit::AddText(window, "txtDublicate", name);
    // Parks the second label one window width to the right. Its box begins at 440 - 210 = 230,
    // past the window's edge at 220, so nothing of it shows at first.
    RectTransform::Of(incoming.Object()).SetAnchoredPosition({440, 0});
    // The 440 here equals both the window's width and the second label's starting offset. Change
    // the three together, or a name may stop short of the edge or leave a gap.
    auto& move = row.AddComponent<MoveLanguageComponent>({.anchoredPosition = 440,
                                                          .rtmCurrent = RectTransform::Of(current.Object()),
                                                          .txtCurrent = current,
                                                          .rtmDublicate = RectTransform::Of(incoming.Object()),
                                                          .txtDublicate = incoming});
    return {left, right, move};
}

Kit::WideButton AddAction(SceneObject& panel, std::string name, Kit::WideButtonOptions options) {
    // The options are a copy, so this sets one caption size for every action button, whatever the
    // caller put there, and leaves the caller's own value alone.
    options.textSize = 44;
    return Kit::AddWideButton(panel, std::move(name), options);
}

}  // namespace

SettingsView& BuildSettingsWindow(SceneObject& parent) {
    SceneObject& canvas = Kit::AddCanvas(parent, "Settings", ViewOrder::Settings);
    // Added before the panel so that it lies behind it.
    UIBlurTexture& blur = Kit::AddBlurredBackdrop(canvas);
    SceneObject& panel =
        Kit::AddPanel(canvas, "Panel", {.titleTerm = "Settings/Title", .at = {0, -50}, .size = {900, 1480}});
    Button& close = Kit::AddCloseButton(panel);

    ToggleButtonComponent& sound = AddSwitch(panel, "Sound", "icon_sound", "Settings/Sound", -190);
    ToggleButtonComponent& music = AddSwitch(panel, "Music", "icon_music", "Settings/Music", -330);
    Kit::AddText(panel, "LanguageHeader",
                 {.term = "Settings/Language",
                  .at = {0, -450, Anchors::Top},
                  .box = {RowWidth, 60},
                  .size = 42,
                  .ink = Kit::Ink::Faint});
    const LanguageSelector language = AddLanguageSelector(panel, -540);

    // AddAction returns a temporary, but its button member refers to an object in the scene, so
    // the reference stays good afterwards. The three large buttons step down by 156 (-710, -866,
    // -1022), which leaves 20 between heights of 136.
    Button& rateUs = AddAction(panel, "btRateUs",
                               {.term = "Settings/RateUs",
                                .icon = "icon_star",
                                .at = {0, -710, Anchors::Top},
                                .size = {640, 136},
                                .face = Kit::Face::Gold})
                         .button;
    Button& contact = AddAction(panel, "btContact",
                                {.term = "Settings/Contact",
                                 .icon = "icon_mail",
                                 .at = {0, -866, Anchors::Top},
                                 .size = {640, 136},
                                 .face = Kit::Face::Cream})
                          .button;
    Button& share = AddAction(panel, "btShare",
                              {.term = "Settings/Share",
                               .icon = "icon_share",
                               .at = {0, -1022, Anchors::Top},
                               .size = {640, 136},
                               .face = Kit::Face::Blue})
                        .button;
    // Kept as a whole WideButton, not just its button, because the caption sizes are matched
    // below. The pair shares one line: centres at -178 and 178 with a width of 340 leave 16
    // between them.
    const Kit::WideButton terms = AddAction(
        panel, "btTermsOfUse",
        {.term = "Settings/Terms", .at = {-178, -1190, Anchors::Top}, .size = {340, 120}, .face = Kit::Face::Cream});
    const Kit::WideButton privacy = AddAction(
        panel, "btPrivacyPolicy",
        {.term = "Settings/Privacy", .at = {178, -1190, Anchors::Top}, .size = {340, 120}, .face = Kit::Face::Cream});
    // Needs both buttons built with their captions. It keeps the neighbours looking alike when one
    // translated caption is longer than the other.
    Kit::ShareCaptionSize(panel, {&terms, &privacy});

    // Given no term, because the text comes from the VersionWidget on the same object. Anchored to
    // the bottom, it keeps its distance from the panel's lower edge if the panel's height changes.
    Label& version =
        Kit::AddText(panel, "txtVersion", {.at = {0, 70, Anchors::Bottom}, .size = 34, .ink = Kit::Ink::Faint});
    version.Object().AddComponent<VersionWidget>(VersionWidget::References{version});

    // The view lives on the canvas, so the returned reference is good only while the canvas is,
    // and the caller does not own it.
    return canvas.AddComponent<SettingsView>({.btClose = {close},
                                              .btPrivacyPolicy = privacy.button,
                                              .btTermsOfUse = terms.button,
                                              .btContact = contact,
                                              .btRateUs = rateUs,
                                              .btShare = share,
                                              .btLeftLanguage = language.left,
                                              .btRightLanguage = language.right,
                                              .imgBlur = blur,
                                              .tglMusic = music,
                                              .tglSound = sound,
                                              .moveLanguage = language.move});
}

}  // namespace Purrbit
