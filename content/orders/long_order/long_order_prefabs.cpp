/*
 * Builds the long order's popups and its invite icon as object trees in code and ties their
 * buttons and widget fields to the view classes. Each popup begins with PopupRoot, which gives it
 * a canvas and leaves it inactive; its builder then adds children and stores the ones the view
 * works with in the view's fields, so the views need not search for them. Build puts the whole set
 * into the game and gives the manager what it holds directly. The table of catalogue entries
 * registers the same popup builders, so that one popup can also be built alone.
 */
#include "content/orders/long_order/long_order_prefabs.h"

#include <string>

#include "content/orders/long_order/long_order_manager.h"
#include "content/orders/long_order/long_order_serve_animation_view.h"
#include "content/orders/long_order/order_completed_view.h"
#include "content/orders/long_order/order_invite_icon.h"
#include "content/orders/long_order/order_request_accepted_view.h"
#include "content/orders/long_order/order_request_start_view.h"
#include "content/orders/long_order/order_reward_preview_view.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame {

namespace {

using Engine::GameObject;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

// A popup's root: the screen under a shade, on its own sorted canvas, inactive.
template <class View>
View* PopupRoot(const char* name, Engine::Transform* parent, int canvasOrder) {
    GameObject* root = Stretch(name, parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    // With the override on, the popup sorts by the order given here and not by its place under the
    // parent canvas.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(canvasOrder);
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<View>();
    // The builders go on adding children and binding fields while the root is inactive; the popup
    // appears only when its view is shown.
    root->SetActive(false);
    return view;
}

// One reward tile: background, icon and amount. It starts hidden and empty, and the views fill and
// show it when they have a reward for its index.
UI::RewardItemView* RewardWidget(Engine::Transform* parent, int index, float y) {
    constexpr float kSpacing = 170;
    // Centres the row on x = 0. With three widgets the middle index is (3 - 1) / 2 = 1, so they
    // stand at -170, 0 and 170. Dividing by 2.0f keeps the half that an even number of widgets
    // would need.
    const float x = (static_cast<float>(index) - (LongOrderPrefabs::kRewardWidgets - 1) / 2.0f) * kSpacing;
    GameObject* root = Node("Reward" + std::to_string(index), parent, {0.5f, 0.5f}, {x, y}, {150, 150});
    auto* widget = root->AddComponent<UI::RewardItemView>();
    // Neither the background nor the icon is a raycast target, so these pictures do not catch
    // taps.
    Paint(Stretch("Background", root->transform()), UI::Palette::kWidgetSand)->SetRaycastTarget(false);
    widget->_rewardImage = Paint(Node("Icon", root->transform(), {0.5f, 0.5f}, {0, 12}, {100, 100}), Engine::Color::white());
    widget->_rewardImage->SetRaycastTarget(false);
    widget->_rewardText = Label(Node("Amount", root->transform(), {0.5f, 0.5f}, {0, -55}, {150, 40}), "", 30);
    root->SetActive(false);
    return widget;
}

// The order in the vector is the order from left to right, and rewards are given out by index, so
// the first reward stands leftmost.
std::vector<Engine::Ref<UI::RewardItemView>> RewardRow(Engine::Transform* panel, float y) {
    std::vector<Engine::Ref<UI::RewardItemView>> row;
    for (int i = 0; i < LongOrderPrefabs::kRewardWidgets; ++i) row.emplace_back(RewardWidget(panel, i, y));
    return row;
}

// Returns the label, which the view keeps. SetTerm later reaches the LocalisedText through the
// label's game object, so both components must sit on the same object.
Engine::Text* BodyText(Engine::Transform* panel, float y) {
    GameObject* text = Node("Text", panel, {0.5f, 0.5f}, {0, y}, {700, 120});
    Engine::Text* label = Label(text, "", 36);
    // Localised, with no term until the popup gives it the order's text.
    text->AddComponent<Engine::LocalisedText>();
    return label;
}

}  // namespace

OrderRequestStartView* LongOrderPrefabs::BuildRequest(Engine::Transform* parent, int canvasOrder) {
    auto* view = PopupRoot<OrderRequestStartView>("OrderRequestStartView", parent, canvasOrder);
    GameObject* panel = UI::PopupParts::PopupFrame(view->gameObject(), {820, 820}, "A special request");
    // An empty node that only marks the place: ShowCustomer builds the customer under it on the
    // first show that has an order.
    view->charecterParentTransform = Node("Customer", panel->transform(), {0.5f, 0.5f}, {0, 120}, {220, 220})->transform();
    view->orderRequestText = BodyText(panel->transform(), -90);
    LabelledButton("StartButton", panel->transform(), {0, -300}, {320, 100}, "Start", view,
                   &OrderRequestStartView::OnStartClick);
    return view;
}

OrderRequestAcceptedView* LongOrderPrefabs::BuildAccepted(Engine::Transform* parent, int canvasOrder) {
    auto* view = PopupRoot<OrderRequestAcceptedView>("OrderRequestAcceptedView", parent, canvasOrder);
    GameObject* panel = UI::PopupParts::PopupFrame(view->gameObject(), {860, 980}, "Order accepted");
    view->charecterParentTransform = Node("Customer", panel->transform(), {0.5f, 0.5f}, {0, 230}, {200, 200})->transform();
    // Image i shows item id i of the order, so the images must be added in this order. They stay
    // inactive until SetOrderItems gives them a sprite.
    for (int i = 0; i < LongOrderPrefabs::kOrderItemImages; ++i) {
        // The same centring as for the rewards, with a step of 150: three images stand at -150, 0
        // and 150.
        const float x = (static_cast<float>(i) - (LongOrderPrefabs::kOrderItemImages - 1) / 2.0f) * 150;
        GameObject* item = Node("Item" + std::to_string(i), panel->transform(), {0.5f, 0.5f}, {x, 40}, {120, 120});
        view->orderItems.emplace_back(Paint(item, Engine::Color::white()));
        item->SetActive(false);
    }
    // Offsets count from the panel's centre. With a height of 980 the lower edge lies at -490, so
    // the items at 40, this row at -160 and the button at -380 follow one another down inside the
    // frame.
    view->rewardItemViews = RewardRow(panel->transform(), -160);
    LabelledButton("LetsGoButton", panel->transform(), {0, -380}, {320, 100}, "Let's go", view,
                   &OrderRequestAcceptedView::OnLetsGoClick);
    return view;
}

OrderRewardPreviewView* LongOrderPrefabs::BuildPreview(Engine::Transform* parent, int canvasOrder) {
    auto* view = PopupRoot<OrderRewardPreviewView>("OrderRewardPreviewView", parent, canvasOrder);
    GameObject* panel = UI::PopupParts::PopupFrame(view->gameObject(), {820, 640}, "Rewards");
    view->rewardPreviewText = BodyText(panel->transform(), 120);
    view->rewardItemViews = RewardRow(panel->transform(), -60);
    // The handler is a member of UI::BaseView, so the view is passed as that type to match the
    // member pointer.
    LabelledButton("CloseButton", panel->transform(), {0, -240}, {260, 90}, "Close", static_cast<UI::BaseView*>(view),
                   &UI::BaseView::OnCloseButtonClick);
    return view;
}

OrderCompletedView* LongOrderPrefabs::BuildCompleted(Engine::Transform* parent, int canvasOrder) {
    auto* view = PopupRoot<OrderCompletedView>("OrderCompletedView", parent, canvasOrder);
    GameObject* panel = UI::PopupParts::PopupFrame(view->gameObject(), {820, 700}, "Order complete");
    view->orderCompleteText = BodyText(panel->transform(), 130);
    view->rewardItemViews = RewardRow(panel->transform(), -40);
    GameObject* collect = LabelledButton("CollectButton", panel->transform(), {0, -260}, {320, 100}, "Collect", view,
                                         &OrderCompletedView::OnCollectClick);
    // The view needs the button itself: its interactable state is what lets a single tap collect.
    view->collectButton = collect->GetComponent<Engine::Button>();
    return view;
}

// Has no frame. The shade is painted on the root itself and the holders are the root's direct
// children, so their local positions are in the space that the view's GetCanvasPointFromWorldPoint
// computes, with {0, 0} at the centre.
LongOrderServeAnimationView* LongOrderPrefabs::BuildServeAnimation(Engine::Transform* parent, int canvasOrder) {
    auto* view = PopupRoot<LongOrderServeAnimationView>("LongOrderServeAnimationView", parent, canvasOrder);
    Paint(view->gameObject(), UI::PopupParts::kShadeColour);
    for (int i = 0; i < LongOrderPrefabs::kOrderItemImages; ++i) {
        // The holders start together at the centre only as a default; CenterAnimation places each
        // one over its board item before it moves.
        GameObject* holder = Node("ServeItem" + std::to_string(i), view->transform(), {0.5f, 0.5f}, {0, 0}, {160, 160});
        Engine::Image* image = Paint(holder, Engine::Color::white());
        // The holders gather in mid-screen and then fly; as plain pictures they must not take
        // taps.
        image->SetRaycastTarget(false);
        view->serveItemsView.emplace_back(image);
        // Inactive also means unused: the flight to the order takes only the holders that are
        // active.
        holder->SetActive(false);
    }
    GameObject* button = LabelledButton("ContinueButton", view->transform(), {0, -500}, {320, 100}, "Continue", view,
                                        &LongOrderServeAnimationView::OnClick);
    view->button = button->GetComponent<Engine::Button>();
    // Usable only once the served items have gathered.
    view->button->SetInteractable(false);
    return view;
}

namespace {

// On the home overlay's right side, under its five slots of buttons (the lowest, the remove-ads
// offer's, ends with its name about 1055 below the top), clear of the left column, whose
// feature buttons and offer icons run down from the top, and of the bottom bar.
constexpr Engine::Vector2 kIconAnchor{1, 1};
// Counted from the top right corner. Half of the icon's height of 170 is 85, so measured from its
// centre its top lies at -1145 + 85 = -1060, just below the slots' end at about 1055. A larger
// icon or a higher place would run into them.
constexpr Engine::Vector2 kIconPosition{-100, -1145};

OrderInviteIcon* BuildIcon(Engine::Transform* parent) {
    GameObject* root = Node("OrderInviteIcon", parent, kIconAnchor, kIconPosition, {170, 170});
    Paint(root, UI::Palette::kIconApricot);
    auto* icon = root->AddComponent<OrderInviteIcon>();
    GameObject* holder = Node("Character", root->transform(), {0.5f, 0.5f}, {0, 10}, {140, 140});
    // The character's parent and the portrait image are the same object.
    icon->charecterParentTransform = holder->transform();
    icon->portrait = Paint(holder, Engine::Color::white());
    // Leaves the tap to the root, which carries the click handler.
    icon->portrait->SetRaycastTarget(false);
    Label(Node("Badge", root->transform(), {0.5f, 0}, {0, 15}, {170, 36}), "!", 30);
    UI::PopupParts::Clickable(root, icon, &OrderInviteIcon::OnClick);
    // Hidden until ShowIcon.
    root->SetActive(false);
    return icon;
}

// Where the catalogue builds a popup alone: the order of the scene's popup canvas.
constexpr int kCatalogueCanvasOrder = 41;

using UI::ViewCatalogue;

// Filled during static initialisation: each Add registers a popup under its path, with a builder
// and the fields listed by name, and no function has to be called for it. The stored results are
// not read, hence the attribute. The accepted, completion and serve popups ignore the back key, as
// their own buttons carry the next step; the request and the preview keep the default. A renamed
// field needs its entry changed as well.
[[maybe_unused]] const bool kCatalogued[] = {
    ViewCatalogue::Add(
        "LongOrder/OrderRequestStartView",
        [](Engine::Transform* parent) { return LongOrderPrefabs::BuildRequest(parent, kCatalogueCanvasOrder); },
        {{"charecterParentTransform", &OrderRequestStartView::charecterParentTransform},
         {"orderRequestText", &OrderRequestStartView::orderRequestText}}),
    ViewCatalogue::Add(
        "LongOrder/OrderRequestAcceptedView",
        [](Engine::Transform* parent) { return LongOrderPrefabs::BuildAccepted(parent, kCatalogueCanvasOrder); },
        {{"charecterParentTransform", &OrderRequestAcceptedView::charecterParentTransform}},
        ViewCatalogue::BackKey::Ignored),
    ViewCatalogue::Add(
        "LongOrder/OrderRewardPreviewView",
        [](Engine::Transform* parent) { return LongOrderPrefabs::BuildPreview(parent, kCatalogueCanvasOrder); },
        {{"rewardPreviewText", &OrderRewardPreviewView::rewardPreviewText}}),
    ViewCatalogue::Add(
        "LongOrder/OrderCompletedView",
        [](Engine::Transform* parent) { return LongOrderPrefabs::BuildCompleted(parent, kCatalogueCanvasOrder); },
        {{"collectButton", &OrderCompletedView::collectButton}, {"orderCompleteText", &OrderCompletedView::orderCompleteText}},
        ViewCatalogue::BackKey::Ignored),
    ViewCatalogue::Add(
        "LongOrder/LongOrderServeAnimationView",
        [](Engine::Transform* parent) { return LongOrderPrefabs::BuildServeAnimation(parent, kCatalogueCanvasOrder); },
        {{"button", &LongOrderServeAnimationView::button}}, ViewCatalogue::BackKey::Ignored),
};

}  // namespace

void LongOrderPrefabs::Build(LongOrderManager& manager, Engine::Transform* canvas, int canvasOrder,
                             Engine::Transform* iconParent) {
    // The icon, when built, and this popup are the only views handed to the manager.
    manager.orderRequestStartView = BuildRequest(canvas, canvasOrder);
    // The returned pointers are dropped here and in the next three calls. The popups live on under
    // `canvas` and can be found by type, as OnConversationEnd does with the accepted popup.
    BuildAccepted(canvas, canvasOrder);
    BuildPreview(canvas, canvasOrder);
    BuildCompleted(canvas, canvasOrder);
    BuildServeAnimation(canvas, canvasOrder);
    // Story pictures get the same parent as the popups.
    manager.pictureParent = canvas;
    // With no icon parent the manager gets the popups alone, and its icon field stays as it was.
    if (iconParent) manager.orderInviteIcon = BuildIcon(iconParent);
}

}  // namespace Orvyn::CoreGame
