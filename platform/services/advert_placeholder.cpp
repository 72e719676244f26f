/*
 * Draws the running advertisement from the state that the advert service publishes. Each
 * ShowingChanged event leads to Refresh, which builds the view when there is none, switches it on
 * or off and hands it the current showing. The view keeps no time of its own: rotation, ring,
 * digit and hint are all worked out anew from the seconds left. Control flows back by one way
 * only, the close button, which calls the service.
 */
#include "platform/services/advert_placeholder.h"

#include <limits>

#include "platform/assets/sprites.h"
#include "platform/services/advert_service.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/localized_text.h"
#include "platform/ui/graphics/sprite_image.h"

namespace Platform {
namespace {

// The greatest signed 16-bit value, 32767, given to the canvas so that the card lies over the
// game's own canvases.
constexpr int AboveAll = std::numeric_limits<int16_t>::max();
constexpr Color Plum = Color::Rgb(0x3b2540);
constexpr Color Sky = Color::Rgb(0x4fb4e8);
constexpr Color Sunlight = Color::Rgb(0xfff3b0, 0.55f);
constexpr float RayDegreesPerSecond = 8;

// The sprite's own size times `scale` sets the size of the object, which also takes the sprite's
// name.
SpriteImage& AddPicture(SceneObject& parent, const char* sprite, Vector2 position = {}, float scale = 1) {
    const Sprite& picture = Sprites::Get(sprite);
    SceneObject& object = RectTransform::Create(parent, sprite, picture.size * scale, position).Object();
    return object.AddComponent<SpriteImage>(picture);
}

// Unlike AddPicture, the caller chooses the size, so one sprite can serve panels of different
// proportions.
SceneObject& AddSliced(SceneObject& parent, std::string name, const char* sprite, Vector2 position, Vector2 size) {
    SceneObject& object = RectTransform::Create(parent, std::move(name), size, position).Object();
    object.AddComponent<SpriteImage>(Sprites::Get(sprite));
    return object;
}

Label& AddLabel(SceneObject& parent, Vector2 position, Vector2 size, const TextStyle& style, Color color = Plum) {
    return RectTransform::Create(parent, "Text", size, position).Object().AddComponent<Label>("", style, color);
}

// The text component goes on the label's own object. The term may stay empty at first, as it does
// for the hint, which gets its term from Show.
LocalizedText& Localize(Label& label, std::string term = {}) {
    return label.Object().AddComponent<LocalizedText>(std::move(term));
}

// A rewarded advertisement goes from "Watch" to "Earned" when its time is up, any other from
// "Wait" to "Over".
const char* HintTerm(const AdvertShowing& showing) {
    if (showing.kind == AdvertKind::Rewarded) return showing.IsFinished() ? "Advert/Earned" : "Advert/Watch";
    return showing.IsFinished() ? "Advert/Over" : "Advert/Wait";
}

}  // namespace

class AdvertPlaceholder::View final : public Component {
public:
    // Uses the pointers that Awake fills, so Awake must have run before. With 2.3 of 5 seconds
    // left, the rays stand at 18.4 degrees, the ring is filled to 0.46 and the digit is 3, because
    // it is rounded up. At the end the ring is full again and the check mark takes the place of
    // the digit.
    void Show(const AdvertShowing& showing) {
        _rays->SetLocalRotation(static_cast<float>(showing.secondsLeft) * RayDegreesPerSecond);
        _ring->SetFillAmount(showing.IsFinished() ? 1 : static_cast<float>(showing.secondsLeft / showing.seconds));
        _digit->SetText(showing.IsFinished() ? "" : fmt::format("{}", std::ceil(showing.secondsLeft)));
        _check->SetActive(showing.IsFinished());
        _hint->SetTerm(HintTerm(showing));
        // For an interstitial the button appears only at the end; for a rewarded advertisement it
        // is there from the start.
        _close->SetActive(showing.CanClose());
    }

private:
    // Builds the whole card once and keeps pointers to the parts that Show changes. The backdrop
    // and the rays are created ahead of the panel, which holds everything else.
    void Awake() override {
        Object().AddComponent<Canvas>(AboveAll);
        RectTransform::CreateStretched(Object(), "Backdrop").Object().AddComponent<SpriteImage>(Sprite(), Sky);
        SpriteImage& rays = AddPicture(Object(), "ui_rays", {}, 3.4f);
        rays.SetColor(Sunlight);
        _rays = &rays.Object();

        SceneObject& panel = AddSliced(Object(), "Panel", "ui_panel", {0, -40}, {900, 1100});
        BuildTitle(AddSliced(panel, "Ribbon", "ui_ribbon_purple", {0, 540}, {700, 168}));
        Localize(AddLabel(panel, {0, 350}, {780, 130}, {.size = 52}), "Advert/Text");
        BuildCountdown(AddPicture(panel, "ui_ring_track", {0, 20}).Object());
        SceneObject& well = AddSliced(panel, "Hint", "ui_inset", {0, -360}, {760, 190});
        _hint = &Localize(AddLabel(well, {}, {680, 150}, {.size = 44}));
        BuildCloseButton(AddPicture(panel, "ui_round_red", {420, 520}).Object());
    }

    static void BuildTitle(SceneObject& ribbon) {
        const TextStyle style{.size = 60, .wrap = false, .outlineWidth = 0.1f, .outlineColor = Plum};
        Localize(AddLabel(ribbon, {0, 18}, {500, 90}, style, Color::White()), "Advert/Title");
        AddPicture(ribbon, "ui_peek_happy", {0, 138});
    }

    // Ring, digit and check mark share the centre of the track. Show makes sure that the digit is
    // empty whenever the check mark is active.
    void BuildCountdown(SceneObject& track) {
        _ring = &AddPicture(track, "ui_ring_fill");
        _ring->SetFillMethod(FillMethod::Clockwise);
        _digit = &AddLabel(track, {}, {240, 240}, {.size = 150});
        _check = &AddPicture(track, "icon_check", {}, 1.4f).Object();
    }

    void BuildCloseButton(SceneObject& button) {
        button.SetName("btCloseAdvert");
        // The icon lies over the button, so it must not catch the presses meant for it.
        AddPicture(button, "icon_close", {0, 5}, 0.7f).SetRaycastTarget(false);
        // No test is needed here, because Close itself does nothing while the showing can't be
        // closed.
        button.AddComponent<Button>().Clicked.Subscribe(this, [] { Adverts().Close(); });
        _close = &button;
    }

    // These point into the object tree under this component and own nothing. They are null until
    // Awake.
    SceneObject* _rays = nullptr;
    SpriteImage* _ring = nullptr;
    Label* _digit = nullptr;
    SceneObject* _check = nullptr;
    LocalizedText* _hint = nullptr;
    SceneObject* _close = nullptr;
};

AdvertPlaceholder::AdvertPlaceholder() {
    Adverts().ShowingChanged.Subscribe(this, &AdvertPlaceholder::Refresh);
}

// Runs in every frame of a showing, so the view is built once and then reused. The event raised
// after closing finds no showing: the view is switched off and Show is skipped.
void AdvertPlaceholder::Refresh() {
    if (!_view) {
        SceneObject& object = SceneObject::Create("Advert");
        // One view serves showings in different scenes, so it must outlive a change of scene.
        object.KeepAcrossScenes();
        _view = object.AddComponent<View>();
    }
    const auto& showing = Adverts().Showing();
    _view->Object().SetActive(showing.has_value());
    if (showing) _view->Show(*showing);
}

}  // namespace Platform
