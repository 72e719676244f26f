/*
 * Registers two templates: one for the object that carries the consent module, one for the window
 * itself. The first builds a canvas with a stretched, empty rectangle in it and hands both to the
 * module. The second fills its own root with a dimmed backdrop and a panel of two links and two
 * buttons, and gives the buttons to the view. The two are tied by the template name that the
 * module declares, so the window has to be registered before it is asked for by that name.
 */
#include "framework/client/core/core_config.h"
#include "game/scenes/kit/windows.h"
#include "game/scenes/shell/shell_views.h"
#include "game/shell/consent/gdpr_module.h"
#include "game/shell/consent/gdpr_view.h"

namespace Purrbit::ShellViews {
namespace {

Kit::WideButton AddLink(SceneObject& panel, std::string name, const char* term, const char* icon, float y) {
    return Kit::AddWideButton(
        panel, std::move(name),
        {.term = term, .icon = icon, .at = {0, y}, .size = {700, 140}, .face = Kit::Face::Cream, .textSize = 44});
}

void BuildGDPRView(SceneObject& root) {
    using namespace Kit;
    AddBackdrop(root, 0.45f);

    SceneObject& panel = AddPanel(root, "Panel", {.titleTerm = "Consent/Title", .at = {0, -20}, .size = {900, 1120}});
    AddText(panel, "Text", {.term = "Consent/Text", .at = {0, 300}, .box = {760, 220}, .size = 40});
    const WideButton licence = AddLink(panel, "btLicence", "Consent/Terms", "icon_terms", 75);
    // The links' centres are 160 apart, from 75 down to -85, and each is 140 high, which leaves a
    // gap of 20.
    const WideButton privacy = AddLink(panel, "btPrivacy", "Consent/Privacy", "icon_privacy", -85);
    // The two links are a pair, one over the other, and read as one row.
    ShareCaptionSize(panel, {&licence, &privacy});
    Button& confirm =
        AddWideButton(panel, "btConfirm",
                      {.term = "Consent/Accept", .icon = "icon_check", .at = {0, -260}, .size = {700, 150}})
            .button;
    // It comes after a while, so that the player reads before refusing.
    Button& exit = AddWideButton(panel, "btExit",
                                 {.term = "Consent/Quit",
                                  .icon = "icon_exit",
                                  .at = {0, -420},
                                  .size = {400, 120},
                                  .face = Face::Red,
                                  .textSize = 40})
                       .button;
    root.AddComponent<GDPRView>(
        {.btConfirm = confirm, .btExit = exit, .btLicence = licence.button, .btPrivacy = privacy.button});
}

void BuildGDPRModule(SceneObject& root) {
    SceneObject& canvas = Kit::AddCanvas(root, "Canvas", ViewOrder::Consent);
    RectTransform& viewRoot = RectTransform::CreateStretched(canvas, "ViewRoot");
    // The dereference relies on `AddCanvas` having put a `Canvas` on the object that it returns.
    root.AddComponent<Purrbit::GDPRModule>({.viewCanvas = *canvas.GetComponent<Canvas>(), .viewRoot = viewRoot});
}

}  // namespace

Template GDPRModule() {
    return Templates::Register("GDPRModule", BuildGDPRModule);
}

void RegisterGDPRView() {
    Templates::Register(Purrbit::GDPRModule::ViewTemplate, [](SceneObject& root) {
        // Anchors at the parent's opposite corners make the window follow the parent's size.
        RectTransform::Of(root).SetAnchors({0, 0}, {1, 1});
        BuildGDPRView(root);
    });
}

}  // namespace Purrbit::ShellViews
