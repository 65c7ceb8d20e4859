/*
 * Assembles an event's information popup in code, from the canvas down to the buttons, and hands
 * it back hidden. The texts and the picture come from the Content, while sizes and positions are
 * fixed here, so a longer list of lines does not enlarge the panel.
 */
#include "features/event_kit/views/event_info_popup.h"

#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::MetaGame::EventKit {

namespace {

using Engine::GameObject;
using UI::PopupParts::Label;
using UI::PopupParts::Node;
using UI::PopupParts::Stretch;

constexpr Engine::Vector2 kPanelSize{860, 1000};
constexpr float kLineHeight = 130;
constexpr int kLineTextSize = 36;

}  // namespace

EventInfoPopup* EventInfoPopup::Build(Engine::Transform* parent, const Content& content) {
    GameObject* root = Stretch(content.name, parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    const Engine::Canvas* enclosing =
        parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    // With no parent or no canvas above it the order is 1; under a canvas of order 10 it is 11.
    canvas->SetSortingOrder((enclosing ? enclosing->sortingOrder() : 0) + 1);
    root->AddComponent<Engine::GraphicRaycaster>();
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPanelSize, content.titleTerm);
    // The component has to exist before the buttons, since both take it as the target of their
    // click.
    auto* popup = root->AddComponent<EventInfoPopup>();
    Engine::Transform* p = panel->transform();

    if (!content.picture.empty())
        UI::PopupParts::Picture(Node("Picture", p, {0.5f, 1}, {0, -230}, {180, 180}), content.picture);
    // The lines start here with or without a picture. Four of them stand at -390, -520, -650 and
    // -780; a fifth at -910 would come level with the button, 100 above the bottom of the
    // 1000-high panel.
    float y = -390;
    for (const std::string& term : content.lineTerms) {
        Label(Node("Line", p, {0.5f, 1}, {0, y}, {760, kLineHeight - 10}), term, kLineTextSize, term);
        y -= kLineHeight;
    }
    GameObject* ok = Node("OkButton", p, {0.5f, 0}, {0, 100}, {360, 120});
    UI::PopupParts::Paint(ok, UI::Palette::kClaimGreen);
    UI::PopupParts::Clickable(ok, popup, &EventInfoPopup::OnCloseButtonClick);
    Label(Stretch("Label", ok->transform()), kGotItTerm, 46, kGotItTerm, {.colour = UI::Palette::kWhite});
    UI::PopupParts::CloseButton(panel, popup, &EventInfoPopup::OnCloseButtonClick, UI::Palette::kCloseRed,
                                {.colour = UI::Palette::kWhite});
    root->SetActive(false);
    return popup;
}

}  // namespace Orvyn::MetaGame::EventKit
