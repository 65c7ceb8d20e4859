/*
 * Builds the store's confirmation window and turns the player's press into a single callback. Show
 * creates an overlay root, puts the sheet component on it, then adds a shade, a centred panel, two
 * texts and two buttons through the small builders above it. Each button calls back into the
 * sheet, and both paths end in Choose. The stored callback doubles as the "still open" flag: once
 * Choose has taken it, later presses do nothing.
 */
#include "platform/store/store_confirmation_sheet.h"

#include <utility>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_overlay.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"

namespace Platform {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// The cast is unchecked, so pass only objects created with a RectTransform, as Node creates them.
RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->transform()); }

GameObject* Node(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rect = RectOf(object);
    // Both anchors sit on the parent's centre, so the position is an offset from that centre and
    // the size delta is the plain size. The Cancel button at x -200 and 340 wide spans -370 to
    // -30, Buy spans 30 to 370, and both stay inside the 900 wide panel (-450 to 450).
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

Engine::Image* Paint(GameObject* object, Engine::Color colour) {
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(colour);
    return image;
}

Engine::Text* Label(GameObject* object, const std::string& text, int size, Engine::Color colour) {
    auto* label = object->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(colour);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // A press on a button's label reaches the button.
    label->SetRaycastTarget(false);
    return label;
}

Engine::Button* SheetButton(const std::string& name, Engine::Transform* panel, Vector2 position,
                            const std::string& text, Engine::Color colour, StoreConfirmationSheet* sheet,
                            void (StoreConfirmationSheet::*onClick)()) {
    GameObject* object = Node(name, panel, position, {340, 130});
    Paint(object, colour);
    Label(Engine::ScreenOverlay::FullScreen("Label", object->transform()), text, 44, Engine::Color::white());
    auto* button = object->AddComponent<Engine::Button>();
    // The member pointer lets both buttons share this builder. The lambda holds a bare sheet
    // pointer, which fits because the button sits below the sheet's own root.
    button->onClick.AddListener(sheet, [sheet, onClick] { (sheet->*onClick)(); });
    return button;
}

}  // namespace

StoreConfirmationSheet* StoreConfirmationSheet::Show(const Product& product, OnChoice onChoice) {
    Engine::ScreenOverlay::Options overlay;
    overlay.sortingOrder = kSortingOrder;
    overlay.referenceResolution = Vector2(kReferenceWidth, kReferenceHeight);
    GameObject* root = Engine::ScreenOverlay::Create(kObjectName, overlay);
    // The store's own window: scene loads of the game must not take it away mid-decision.
    Engine::DontDestroyOnLoad(root);

    auto* sheet = root->AddComponent<StoreConfirmationSheet>();
    sheet->onChoice_ = std::move(onChoice);
    // The shade takes the presses meant for the game below.
    Paint(Engine::ScreenOverlay::FullScreen("Shade", root->transform()), kShadeColour);
    GameObject* panel = Node("Panel", root->transform(), {0, 0}, {900, 620});
    Paint(panel, kPanelColour);
    Engine::Transform* p = panel->transform();
    // A product without a title is shown by its id, so the player still sees what is being bought.
    const std::string title =
        product.metadata.localizedTitle.empty() ? product.definition.id : product.metadata.localizedTitle;
    sheet->titleText = Label(Node("Title", p, {0, 190}, {820, 100}), title, 52, kTextColour);
    sheet->priceText =
        Label(Node("Price", p, {0, 60}, {820, 90}), product.metadata.localizedPriceString, 48, kTextColour);
    sheet->cancelButton = SheetButton("CancelButton", p, {-200, -170}, "Cancel", kCancelColour, sheet,
                                      &StoreConfirmationSheet::OnCancelClicked);
    sheet->buyButton =
        SheetButton("BuyButton", p, {200, -170}, "Buy", kBuyColour, sheet, &StoreConfirmationSheet::OnBuyClicked);
    return sheet;
}

void StoreConfirmationSheet::Choose(Choice choice) {
    // Emptying the member first makes the choice final: a second press, even one arriving before
    // the object is gone, finds no callback and returns.
    OnChoice onChoice = std::exchange(onChoice_, nullptr);
    if (!onChoice) return;
    // The callback runs from a local copy, so it does not depend on the sheet, whose destruction
    // has already been asked for by then.
    Engine::Destroy(gameObject());
    onChoice(choice);
}

}  // namespace Platform
