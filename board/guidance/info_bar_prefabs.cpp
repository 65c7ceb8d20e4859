/*
 * Builds the selected item's info bar and the recharge panel in one strip, so that they occupy the
 * same place. Build prepares the root, either stretched in a given parent or as a canvas of its
 * own, and hands the strip to one builder for each panel. These create the children, store them in
 * the view's fields and set the starting visibility. No press is wired here: the buttons are only
 * handed to the views through those fields.
 */
#include "board/guidance/info_bar_prefabs.h"

#include <string>

#include "board/guidance/item_info_view.h"
#include "board/guidance/recharge_panel_view.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::CoreGame {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::kButtonColour;
using UI::PopupParts::kPanelColour;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

constexpr Vector2 kReferenceSize{1080, 1920};
// At 1000 wide the bar leaves 40 free on each side of the 1080 reference width.
constexpr Vector2 kBarSize{1000, 260};
// Where the action buttons stand, on the bar's right; the advert button sits below them.
constexpr Vector2 kActionPosition{-150, 20};
constexpr Vector2 kActionSize{240, 100};
// Keeps the advert clear of the action button. The action spans -30 to 70 around the bar's middle
// and the advert -115 to -45, which leaves a gap of 15 and stays inside the bar's lower edge at
// -130.
constexpr Vector2 kAdPosition{-150, -80};
constexpr Vector2 kAdSize{240, 70};

Engine::Button* ButtonAt(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position,
                         Vector2 size, Engine::Color colour, const std::string& caption) {
    GameObject* object = Node(name, parent, anchor, position, size);
    Paint(object, colour);
    // An empty caption creates no label at all, which leaves the button's face free for children
    // added by the caller, such as a price or the item's picture.
    if (!caption.empty()) Label(Stretch("Label", object->transform()), caption, 34);
    return object->AddComponent<Engine::Button>();
}

// A button showing a price, in the action buttons' place: its amount beside the currency's icon.
Engine::Button* CostButton(const std::string& name, Engine::Transform* parent, Engine::Ref<Engine::Text>& costText,
                           Engine::Ref<Engine::Image>& costImage) {
    // The two references are outputs: they are bound to the caller's view fields and filled below,
    // so each price button gets its own icon and amount.
    Engine::Button* button = ButtonAt(name, parent, {1, 0.5f}, kActionPosition, kActionSize, kButtonColour, "");
    costImage = Paint(Node("CostIcon", button->transform(), {0.5f, 0.5f}, {-50, 0}, {64, 64}), Engine::Color::white());
    costImage->SetRaycastTarget(false);
    costText = Label(Node("CostText", button->transform(), {0.5f, 0.5f}, {30, 0}, {120, 70}), "0", 40);
    return button;
}

ItemInfoView* BuildBar(Engine::Transform* parent) {
    // The component sits on the holder and the visible parts under the bar object. Hiding the bar
    // therefore leaves the holder active, and the view's component with it.
    GameObject* holder = Stretch("ItemInfoView", parent);
    auto* view = holder->AddComponent<ItemInfoView>();
    GameObject* bar = Node("Bar", holder->transform(), {0.5f, 0.5f}, {0, 0}, kBarSize);
    Paint(bar, kPanelColour);
    view->_bar = bar;
    Engine::Transform* at = bar->transform();

    // Serves as the frame of the item's picture too, which is why it has no caption. The picture
    // is a child, so it follows the button's visibility as well as its own.
    view->_winButton = ButtonAt("WinButton", at, {0, 0.5f}, {130, 0}, {200, 200}, kButtonColour, "");
    GameObject* picture = Node("ItemImage", view->_winButton->transform(), {0.5f, 0.5f}, {0, 0}, {170, 170});
    view->_itemImage = Paint(picture, Engine::Color::white());
    view->_itemImage->SetRaycastTarget(false);
    picture->SetActive(false);
    const LabelLook left{UI::PopupParts::kTextColour, Engine::TextAnchor::MiddleLeft, false};
    view->_titleText = Label(Node("Title", at, {0, 1}, {450, -45}, {380, 60}), "", 40, {}, left);
    // Starts where the title ends: the title spans 260 to 640 from the bar's left edge, this
    // button 640 to 700. Widening one means moving the other.
    view->_infoButton = ButtonAt("InfoButton", at, {0, 1}, {670, -45}, {60, 60}, UI::Palette::kInfoBlue, "i");
    GameObject* infoSeparator = Node("InfoSeparator", at, {0, 1}, {470, -82}, {420, 4});
    Paint(infoSeparator, UI::Palette::kSeparatorBrown)->SetRaycastTarget(false);
    view->_infoSeparator = infoSeparator;
    view->_descriptionText = Label(Node("Description", at, {0, 0.5f}, {470, -30}, {420, 150}), "", 28, {}, left);
    // Stands between the text and the actions: its right edge lies 288 from the bar's right side
    // and the action buttons begin at 270, leaving 18 between them.
    GameObject* buttonSeparator = Node("ButtonSeparator", at, {1, 0.5f}, {-290, 0}, {4, 220});
    Paint(buttonSeparator, UI::Palette::kSeparatorBrown)->SetRaycastTarget(false);
    view->_buttonSeparator = buttonSeparator;
    view->_actionText = Label(Node("ActionText", at, {1, 0.5f}, {-150, 95}, {240, 40}), "", 30);

    // The sell, delete, undo, unlock, bubble pop, open and free tutorial buttons all stand at
    // kActionPosition with the same size. Two of them active together would cover each other, so
    // the view has to show one at a time; the advert button has a place of its own and can join
    // any of them.
    view->_sellButton = CostButton("SellButton", at, view->_sellingCostText, view->_sellingCostImage);
    view->_deleteButton =
        ButtonAt("DeleteButton", at, {1, 0.5f}, kActionPosition, kActionSize, kButtonColour, "Delete");
    view->_undoButton =
        ButtonAt("UndoButton", at, {1, 0.5f}, kActionPosition, kActionSize, UI::Palette::kInfoBlue, "Undo");
    view->_unlockButton = CostButton("UnlockButton", at, view->_unlockCostText, view->_unlockCostImage);
    view->_bubblePopButton = CostButton("BubblePopButton", at, view->_bubblePopCostText, view->_bubblePopCostImage);
    view->_openButton = ButtonAt("OpenButton", at, {1, 0.5f}, kActionPosition, kActionSize, kButtonColour, "Open");
    view->_freeTutorialButton =
        ButtonAt("FreeTutorialButton", at, {1, 0.5f}, kActionPosition, kActionSize, UI::Palette::kAdvertGreen, "Free");
    view->_adButton = ButtonAt("AdButton", at, {1, 0.5f}, kAdPosition, kAdSize, UI::Palette::kAdvertGreen, "Watch");

    // The default view: nothing selected, no buttons.
    for (Engine::Button* button : {view->_infoButton.get(), view->_sellButton.get(), view->_deleteButton.get(),
                                   view->_undoButton.get(), view->_unlockButton.get(), view->_bubblePopButton.get(),
                                   view->_openButton.get(), view->_freeTutorialButton.get(), view->_adButton.get()})
        button->gameObject()->SetActive(false);
    // The win button is absent from the list above, so it stays visible as an empty frame while
    // nothing is selected.
    view->_titleText->gameObject()->SetActive(false);
    infoSeparator->SetActive(false);
    buttonSeparator->SetActive(false);
    view->_actionText->gameObject()->SetActive(false);
    // The description is the one text left active, and it carries the default message until an
    // item replaces it.
    view->_descriptionText->SetText(ItemInfoView::kDefaultDescription);
    return view;
}

// Split like the bar: the component is on the holder, which stays active, and only the panel
// beneath it is hidden. The skip button is not switched off, so it appears together with the
// panel, while the advert and free buttons must be activated separately.
RechargePanelView* BuildRechargePanel(Engine::Transform* parent) {
    GameObject* holder = Stretch("RechargePanelView", parent);
    auto* view = holder->AddComponent<RechargePanelView>();
    GameObject* panel = Node("Panel", holder->transform(), {0.5f, 0.5f}, {0, 0}, kBarSize);
    Paint(panel, kPanelColour);
    view->_panel = panel;
    Engine::Transform* at = panel->transform();
    Label(Node("Title", at, {0, 1}, {300, -45}, {520, 60}), "Recharging", 40);
    view->_infoButton = ButtonAt("InfoButton", at, {0, 1}, {600, -45}, {60, 60}, UI::Palette::kInfoBlue, "i");
    view->_timerText = Label(Node("TimerText", at, {0, 0.5f}, {300, -30}, {520, 100}), "00 : 00", 56);
    view->_skipButton = CostButton("SkipButton", at, view->_skipCostText, view->_skipCostImage);
    view->_adButton = ButtonAt("AdButton", at, {1, 0.5f}, kAdPosition, kAdSize, UI::Palette::kAdvertGreen, "Watch");
    // Sits to the left of the skip button, not in its place, so both can show at once. It spans
    // 520 to 320 from the right edge and the skip button 270 to 30, with 50 between them.
    view->_tutorialFreeButton =
        ButtonAt("TutorialFreeButton", at, {1, 0.5f}, {-420, 20}, {200, 100}, UI::Palette::kAdvertGreen, "Free");
    // A child of the free button, so it needs no hiding of its own. Centred 20 above the button's
    // top edge and 40 high, it rests on that edge.
    GameObject* marker = Node("TutorialMarker", view->_tutorialFreeButton->transform(), {0.5f, 1}, {0, 20}, {40, 40});
    Paint(marker, UI::Palette::kSeparatorBrown)->SetRaycastTarget(false);
    view->_tutorialMarker = marker;
    view->_tutorialFreeButton->gameObject()->SetActive(false);
    view->_adButton->gameObject()->SetActive(false);
    panel->SetActive(false);
    return view;
}

}  // namespace

InfoBarPrefabs::Built InfoBarPrefabs::Build(Engine::Transform* parent) {
    Built built;
    GameObject* root = nullptr;
    if (parent) {
        // No canvas is added in this case, so the parent must already stand under one for the bar
        // to be drawn and pressed.
        root = Stretch(kName, parent);
    } else {
        root = GameObject::CreateWith<Engine::RectTransform>(kName);
        root->AddComponent<Engine::Canvas>();
        // Scaled by the screen's width, so the bar fits across any screen.
        auto* scaler = root->AddComponent<Engine::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(kReferenceSize);
        // 0 means width alone decides: the canvas is 1080 units across on any screen and only its
        // height in units varies.
        scaler->SetMatchWidthOrHeight(0.0f);
        root->AddComponent<Engine::GraphicRaycaster>();
    }
    // The bar's height along the lower edge of whatever holds it.
    GameObject* strip = Node("Strip", root->transform(), {0.5f, 0}, {0, kBarSize.y / 2 + 20}, kBarSize);
    built.root = root;
    // Both panels fill the same strip. Its centre is 150 above the lower edge, half of 260 plus
    // 20, so it covers 20 to 280. The recharge panel is created second and so lies over the bar if
    // both are active.
    built.bar = BuildBar(strip->transform());
    built.rechargePanel = BuildRechargePanel(strip->transform());
    return built;
}

}  // namespace Orvyn::CoreGame
