/*
 * Builds the bank's window, the window of the better offer, and the templates of the bank's tiles.
 * A tile's template keeps a small description of its look, and one builder turns that into either
 * a narrow or a wide tile. The bank's window holds a column of categories, each with a header and
 * an empty root for its widgets; no tile is created here. Both windows put a blurred backdrop and
 * rising circles behind their panel, and end by handing the parts that change to a view on the
 * canvas.
 */
#include "game/scenes/windows/bank_window.h"

#include <utility>

#include "framework/client/bank/ui/bank_category_widget.h"
#include "framework/ui/controls/ui_rotate_it.h"
#include "game/scenes/kit/windows.h"
#include "game/screens/bank/bank_offer_view.h"
#include "game/screens/bank/bank_tile_widget.h"
#include "game/screens/bank/bank_view.h"
#include "platform/assets/sprites.h"
#include "platform/render/particle_system.h"
#include "platform/scene/template.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/layout/text_fitter.h"

namespace Purrbit {
namespace {

// Three cards of 270 with two gaps of 20 take 850, so they just fit one row of 860. A wider card
// or gap would break the rows of three.
constexpr float ContentWidth = 860;
constexpr float Spacing = 20;
/// Room for an offer's caption, its description and its button.
constexpr float OfferHeight = 240;

// The views don't own their text, and the registered template keeps a copy of this struct, so the
// text must outlive the template. String literals do.
struct TileLook {
    Vector2 size;
    std::string_view card;
    /// Under the picture; none for a tile that shows the reward's amount.
    std::string_view captionTerm;
    /// Under the caption of a wide tile: what the offer gives.
    std::string_view descriptionTerm;
};

/// The price on the buy button: the fish and the amount in a row, which closes up when the offer is free.
std::pair<Label*, SpriteImage*> AddPrice(SceneObject& button, float width) {
    SceneObject& row = Kit::AddGroup(button, "Price", {0, 7}, {width, 80});
    row.AddComponent<LayoutGroup>(LayoutOptions{.columns = LayoutOptions::Row, .spacing = {8, 0}});
    SpriteImage& fish = Kit::AddPicture(row, "icon_fish", {}, 0.6f);
    // On a tile 270 wide the button is 230 and this row 190, so the price gets a box of 110 beside
    // the fish, while the fitter below is given 150.
    Label& price = Kit::AddText(row, "txtPrice", {.box = {width - 80, 70}, .size = 46, .ink = Kit::Ink::Outlined});
    // A free offer's word stands alone on the button, and may take the fish's room too.
    price.Object().AddComponent<TextFitter>(Axis::Horizontal, width - 40);
    return {&price, &fish};
}

/// A narrow tile has the picture at the top, then the caption or the amount, then the buy button at the foot; a wide
/// one has the picture at the left, and the caption over the button at the right.
void BuildTile(SceneObject& root, const TileLook& look) {
    constexpr float ButtonHeight = 100;
    RectTransform::Of(root).SetSize(look.size);
    // An offer of 860 by 240 is wide, as 860 is more than 480; a gift of 270 by 320 is narrow.
    const bool wide = look.size.x > 2 * look.size.y;
    // The card goes in first, so that everything added after it is drawn over it.
    Kit::AddPicture(root, look.card, {}, look.size);

    const Kit::Place iconAt = wide ? Kit::Place{150, 0, Anchors::Left} : Kit::Place{0, -90, Anchors::Top};
    // This sprite only fills the place: the widget gets the image below. The box is a limit and
    // not a shape, since the aspect is kept and a picture of other proportions is not stretched.
    SpriteImage& icon = Kit::AddPicture(root, "icon_shop_gift_1", iconAt, wide ? Vector2{220, 180} : Vector2{210, 160});
    icon.SetPreserveAspect(true);

    // On a wide tile of 860 the text is centred at 430 + 140 = 570 and is 480 wide, so it runs
    // from 330 to 810. The picture, centred at 150 and 220 wide, ends at 260, which keeps the two
    // apart.
    const float textX = wide ? 140 : 0;
    const float textWidth = wide ? 480 : look.size.x - 30;
    const Kit::Place textAt =
        wide ? Kit::Place{textX, -32, Anchors::Top} : Kit::Place{0, ButtonHeight + 32, Anchors::Bottom};
    // An empty term means that no label is made at all, not a label without text.
    if (!look.captionTerm.empty()) {
        Kit::AddText(root, "Caption",
                     {.term = std::string(look.captionTerm), .at = textAt, .box = {textWidth, 56}, .size = 40});
    }
    if (!look.descriptionTerm.empty()) {
        Kit::AddText(root, "Description",
                     {.term = std::string(look.descriptionTerm),
                      .at = {textX, -86, Anchors::Top},
                      .box = {textWidth, 72},
                      .size = 32,
                      .ink = Kit::Ink::Faint});
    }
    // Every tile gets this label, as the widget is always handed one. It shares the caption's
    // place, so on a tile with a caption the two would overlap if this one were given text.
    Label& amount = Kit::AddText(root, "Amount", {.at = textAt, .box = {textWidth, 52}, .size = 46});

    const float buttonWidth = wide ? 360 : look.size.x - 40;
    // Half the button's height plus a margin puts its centre at 58 from the foot on a narrow tile,
    // which leaves 8 under it, and at 64 on a wide one, which leaves 14.
    const Kit::WideButton buy =
        Kit::AddWideButton(root, "btBuy",
                           {.at = wide ? Kit::Place{textX, ButtonHeight / 2 + 14, Anchors::Bottom}
                                       : Kit::Place{0, ButtonHeight / 2 + 8, Anchors::Bottom},
                            .size = {buttonWidth, ButtonHeight}});
    // The button comes with a caption of its own, which would lie under the price row that is
    // added next.
    buy.caption.Object().SetActive(false);
    const auto [price, fish] = AddPrice(buy.button.Object(), buttonWidth - 40);
    root.AddComponent<BankTileWidget>(
        {.imgIcon = icon, .txtAmount = amount, .txtPrice = *price, .imgCurrency = *fish, .btBuy = buy.button});
}

void RegisterTile(std::string_view name, TileLook look) {
    // A name that is already registered keeps its first look, so calling this again with another
    // look changes nothing. The look moves into the closure, which builds each later instance from
    // it.
    if (!Templates::Find(name))
        Templates::Register(std::string(name), [look = std::move(look)](SceneObject& root) { BuildTile(root, look); });
}

/// Golden circles that rise slowly over the whole window.
ParticleSystem& AddGoldenCircles(SceneObject& canvas) {
    // At 6 a second and 3 to 5 seconds each, about 24 circles are alive at once. Each one fades in
    // over the first fifth of its life and is clear again at its end, so none appears or vanishes
    // abruptly.
    ParticleSettings settings{.sprites = {Sprites::Get("ui_golden_circle")},
                              .rate = 6,
                              .loop = true,
                              .prewarm = true,
                              .area = {1080, 1920},
                              .lifetime = {3, 5},
                              .direction = {80, 100},
                              .speed = {40, 90},
                              .size = {24, 56},
                              .startColors = {{0, Color::White().WithAlpha(0.8f)}, {1, Color::White().WithAlpha(0.4f)}},
                              .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0.8f}},
                              .colorOverLife = {{0, Color::Clear()}, {0.2f, Color::White()}, {1, Color::Clear()}}};
    auto& particles = Kit::AddLayer(canvas, "psGoldenCircles").AddComponent<ParticleSystem>(std::move(settings));
    particles.SetPass(DrawPass::Embedded);
    return particles;
}

/// A header, and under it the root of the category's widgets: a row that wraps, or a column.
BankCategoryWidget& AddCategory(SceneObject& content, std::string_view category, int columns) {
    // The height of 0 is only a start: the layout fits it to the children. The fitting is nested,
    // so tiles added to the inner root make it grow, then this section, then the window's whole
    // column.
    SceneObject& section = Kit::AddGroup(content, std::string(category), {}, {ContentWidth, 0});
    section.AddComponent<LayoutGroup>(LayoutOptions{.spacing = {0, 10}, .fitHeight = true});
    Kit::AddText(
        section, "Header",
        {.term = "Bank/" + std::string(category), .box = {ContentWidth, 56}, .size = 46, .ink = Kit::Ink::Faint});
    SceneObject& root = Kit::AddGroup(section, "pRoot", {}, {ContentWidth, 0});
    root.AddComponent<LayoutGroup>(LayoutOptions{.columns = columns, .spacing = {Spacing, Spacing}, .fitHeight = true});
    // One string names the section, picks the header's term, such as "Bank/Gifts", and is the
    // widget's category, so renaming a category also calls for a new term.
    return section.AddComponent<BankCategoryWidget>(
        {.category = BankCategory(category), .pRoot = RectTransform::Of(root)});
}

}  // namespace

void BankTemplates::Register() {
    // The gift is the one look without a caption, so its amount stands where the others have
    // theirs.
    RegisterTile(GiftTile, {.size = {270, 320}, .card = "ui_card_cream"});
    RegisterTile(CatPackTile, {.size = {270, 350}, .card = "ui_card_purple", .captionTerm = "Bank/CatPack"});
    // The offers' tiles are each one offer's, and say what it gives.
    RegisterTile(BestOfferTile, {.size = {ContentWidth, OfferHeight},
                                 .card = "ui_card_gold",
                                 .captionTerm = "Bank/BestOffer",
                                 .descriptionTerm = "Bank/BestOffer/Text"});
    RegisterTile(LimitedOfferTile, {.size = {ContentWidth, OfferHeight},
                                    .card = "ui_card_gold",
                                    .captionTerm = "Bank/LimitedOffer",
                                    .descriptionTerm = "Bank/LimitedOffer/Text"});
}

BankView& BuildBankWindow(SceneObject& parent) {
    SceneObject& canvas = Kit::AddCanvas(parent, "Bank", ViewOrder::Bank);
    // The order sets the depth: the blur lies at the back, the circles over it, and the panel over
    // both.
    UIBlurTexture& blur = Kit::AddBlurredBackdrop(canvas);
    ParticleSystem& circles = AddGoldenCircles(canvas);
    SceneObject& panel = Kit::AddPanel(canvas, "Panel",
                                       {.titleTerm = "Bank/Title",
                                        .at = {0, -80},
                                        .size = {960, 1560},
                                        .ribbon = Kit::Ribbon::Gold,
                                        .peek = Kit::Peek::Happy});
    Button& close = Kit::AddCloseButton(panel);

    // With its pivot at the top, the column keeps its upper edge 120 below the panel's and grows
    // downward as tiles come in.
    SceneObject& content = Kit::AddGroup(panel, "Content", {0, -120, Anchors::Top}, {ContentWidth, 0});
    RectTransform::Of(content).SetPivot(Anchors::Top);
    content.AddComponent<LayoutGroup>(LayoutOptions{.spacing = {0, 24}, .alignment = Anchors::Top, .fitHeight = true});
    // The order of these calls is the order on the screen. Gifts are kept for the view as its
    // default category; the other two results can be dropped, since the widgets live on their
    // sections.
    BankCategoryWidget& gifts = AddCategory(content, BankCategories::Gifts, 3);
    // An offer's card is as wide as the whole content, so offers go one under another.
    AddCategory(content, BankCategories::Offers, LayoutOptions::Column);
    AddCategory(content, BankCategories::Cats, 3);

    return canvas.AddComponent<BankView>(
        {.btClose = close, .psGoldenCircles = circles, .imgBlur = blur, .defaultCategory = gifts});
}

BankOfferView& BuildBankOfferWindow(SceneObject& parent) {
    SceneObject& canvas = Kit::AddCanvas(parent, "BankOffer", ViewOrder::BankOffer);
    UIBlurTexture& blur = Kit::AddBlurredBackdrop(canvas);
    ParticleSystem& circles = AddGoldenCircles(canvas);
    // Added after the circles and before the panel, so the rays show from behind the panel. The
    // view below takes their `UIRotateIt`, and its dereference relies on `AddRays` having put one
    // there.
    SpriteImage& rays = Kit::AddRays(canvas, {0, 160}, 1300);
    SceneObject& panel = Kit::AddPanel(canvas, "Panel",
                                       {.titleTerm = "Bank/BestOffer",
                                        .at = {0, -60},
                                        .size = {900, 1100},
                                        .ribbon = Kit::Ribbon::Purple,
                                        .peek = Kit::Peek::Happy});
    Button& close = Kit::AddCloseButton(panel);

    Kit::AddPicture(panel, "ui_offer_picture", {0, -360, Anchors::Top}, {640, 480});
    // The badge and the saving's text share one position, so they have to be moved together. The
    // text comes second to be drawn over the badge.
    Kit::AddPicture(panel, "ui_badge_burst", {-300, -190, Anchors::Top}, 1.1f);
    Kit::AddText(panel, "Saving",
                 {.term = "Bank/BestOffer/Saving",
                  .at = {-300, -190, Anchors::Top},
                  .box = {130, 90},
                  .size = 36,
                  .ink = Kit::Ink::Outlined});
    Kit::AddText(panel, "Description",
                 {.term = "Bank/BestOffer/Text", .at = {0, 330, Anchors::Bottom}, .box = {760, 150}, .size = 44});
    // No term is given, because the caption is the price label that the view receives.
    const Kit::WideButton buy = Kit::AddWideButton(
        panel, "btBuy", {.icon = "icon_fish", .at = {0, 150, Anchors::Bottom}, .size = {560, 150}, .textSize = 56});

    return canvas.AddComponent<BankOfferView>({.btClose = close,
                                               .psGoldenCircles = circles,
                                               .animatorBetterOffer = *rays.Object().GetComponent<UIRotateIt>(),
                                               .txtPrice = buy.caption,
                                               .btBuy = buy.button,
                                               .imgBlur = blur});
}

}  // namespace Purrbit
