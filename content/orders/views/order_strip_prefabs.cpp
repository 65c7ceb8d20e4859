/*
 * Builds in code the order strip on its own canvas, and the card template that the strip's factory
 * copies for each order. Build registers the template before anything else, because the factory's
 * list is filled by looking it up by address. The template comes from BuildNormalOrderView, which
 * puts a card together from the item, reward and smiley slot builders. Each builder writes the
 * objects it makes straight into the fields of the views and animations that use them, so a part
 * has to exist before the field that refers to it is set.
 */
#include "content/orders/views/order_strip_prefabs.h"

#include <string>

#include "content/orders/animations/customer_item_collect_animation.h"
#include "content/orders/animations/order_complete_animation.h"
#include "content/orders/animations/order_complete_highlight_animation.h"
#include "content/orders/animations/order_extra_flights.h"
#include "content/orders/animations/order_item_serve_animation.h"
#include "content/orders/customers/customer_out_animation.h"
#include "content/orders/views/game_order_view.h"
#include "content/orders/views/normal_order_view.h"
#include "content/orders/views/order_view_factory.h"
#include "content/orders/views/order_view_scroll_controller.h"
#include "engine/anim/particle_system.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"

namespace Orvyn::CoreGame {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Label;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

constexpr Vector2 kReferenceSize{1080, 1920};
constexpr Vector2 kCardSize{330, 250};
constexpr Vector2 kSlotSize{72, 72};

using UI::RectOf;

// The glow, the serve button and the completion effect each get an Animator of their own, all
// running the same card controller.
Engine::Animator* Animated(GameObject* object) {
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetController(OrderStripPrefabs::kCardController);
    return animator;
}

// Makes one item slot with its picture, tick and flash-sale badge. Slots are 72 wide and step by
// 76, which leaves a gap of 4 between neighbours: index 0 is placed at x 170, index 1 at 170 + 76
// = 246. The tick uses the same step, so it keeps its offset of 25 to the right of its slot.
OrderItemView* BuildSlot(Engine::Transform* parent, int index) {
    GameObject* slot = Node("Item" + std::to_string(index), parent, {0, 1}, {170.0f + 76.0f * index, -50}, kSlotSize);
    Paint(slot, UI::Palette::kOrderSlotSand);
    auto* view = slot->AddComponent<OrderItemView>();
    Engine::Image* picture = Paint(Stretch("Picture", slot->transform()), Engine::Color::white());
    view->_itemImage = picture;
    // The click sits on the picture, which fills the slot. The tick and the badge overlap that
    // area, so they are taken out of raycasts to let a tap on them reach the item.
    UI::PopupParts::Clickable(picture->gameObject(), view, &OrderItemView::OnItemClick);
    // The tick sits beside the slot, so it stays while the slot hides at a serve's landing.
    GameObject* tick = Node("Tick" + std::to_string(index), parent, {0, 1}, {195.0f + 76.0f * index, -75}, {32, 32});
    Paint(tick, Engine::Color::white(), "orders/tick")->SetRaycastTarget(false);
    tick->SetActive(false);
    view->orderCompleteTick = tick;
    GameObject* badge = Node("FlashSale" + std::to_string(index), slot->transform(), {0, 1}, {14, -14}, {30, 30});
    Paint(badge, Engine::Color::white(), "orders/flash_sale")->SetRaycastTarget(false);
    badge->SetActive(false);
    view->_flashSellGO = badge;
    slot->SetActive(false);
    return view;
}

// Serves both the reward row and the event extras, which differ only in name, anchor and place.
// The slot comes back with its own object active and its picture and text hidden, until SetView or
// SetViewMiniGridOrder fills it.
OrderRewardItemView* BuildRewardSlot(Engine::Transform* parent, const std::string& name, Engine::Vector2 anchor,
                                     Vector2 at) {
    GameObject* slot = Node(name, parent, anchor, at, {100, 50});
    auto* view = slot->AddComponent<OrderRewardItemView>();
    Engine::Image* picture = Paint(Node("Icon", slot->transform(), {0, 0.5f}, {22, 0}, {44, 44}), Engine::Color::white());
    picture->SetRaycastTarget(false);
    view->_rewardImage = picture;
    // Left-aligned, so the amount begins right beside the icon however many digits it has.
    const UI::PopupParts::LabelLook left{UI::PopupParts::kTextColour, Engine::TextAnchor::MiddleLeft, false};
    view->_rewardText = Label(Node("Amount", slot->transform(), {0, 0.5f}, {74, 0}, {56, 44}), "", 28, {}, left);
    view->HideView();
    return view;
}

// The rave reviews' smileys beside the customer: the face and "+" with their count.
UI::RewardItemView* BuildSmiley(Engine::Transform* parent) {
    GameObject* root = Node("SmileyReward", parent, {0, 1}, {40, -40}, {70, 40});
    auto* widget = root->AddComponent<UI::RewardItemView>();
    widget->_rewardImage = Paint(Node("Face", root->transform(), {0, 0.5f}, {18, 0}, {36, 36}), Engine::Color::white(),
                                 "orders/smiley");
    widget->_rewardImage->SetRaycastTarget(false);
    const UI::PopupParts::LabelLook left{UI::PopupParts::kTextColour, Engine::TextAnchor::MiddleLeft, false};
    widget->_rewardText = Label(Node("Count", root->transform(), {0, 0.5f}, {54, 0}, {40, 36}), "", 24, {}, left);
    // Here the root is switched off and not its children, so showing the smileys means activating
    // this object.
    root->SetActive(false);
    return widget;
}

// Makes the whole card and returns its root as the template. The order of the steps follows the
// references: the highlight is made with the glow but gets its button only when the serve button
// exists, the completion animation takes its targets from the finished reward container, and the
// leaving animation needs the customer's and the glow's canvas groups.
GameObject* BuildNormalOrderView() {
    GameObject* root = GameObject::CreateWith<Engine::RectTransform>("NormalOrderView");
    Engine::RectTransform* rect = RectOf(root);
    rect->SetSizeDelta(kCardSize);
    // With pivot and anchors at the middle of the left edge, the card's x position is the distance
    // of its left edge from the row's start, so a row can be laid out by adding up card widths.
    rect->SetPivot({0, 0.5f});
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    // The completion animation and the leaving animation are both given this group and the root's
    // rect, so the two act on the same card-wide values.
    auto* group = root->AddComponent<Engine::CanvasGroup>();
    Paint(root, UI::Palette::kCardWhite);
    auto* view = root->AddComponent<NormalOrderView>();
    Engine::Transform* at = root->transform();

    GameObject* plate = Node("ReadyPlate", at, {0, 0}, {80, 30}, {140, 30});
    Paint(plate, UI::Palette::kPlateGreen)->SetRaycastTarget(false);
    plate->SetActive(false);
    view->_orderReadyPlate = plate;

    GameObject* glow = Node("CustomerGlow", at, {0, 0.5f}, {80, 10}, {170, 170});
    Engine::Image* glowImage = Paint(glow, UI::Palette::kGlowYellow, "orders/glow");
    glowImage->SetRaycastTarget(false);
    view->customerGlowAnimator = Animated(glow);
    // The glow and the customer each have a group besides the card's, so the leaving animation can
    // treat the three parts separately.
    auto* glowGroup = glow->AddComponent<Engine::CanvasGroup>();
    auto* highlight = glow->AddComponent<OrderCompleteHighLightAnimation>();
    highlight->_glowImage = glowImage;
    glow->SetActive(false);

    GameObject* customer = Node("Customer", at, {0, 0.5f}, {80, 10}, {140, 140});
    auto* customerGroup = customer->AddComponent<Engine::CanvasGroup>();
    view->_primaryCustomerParent = customer->transform();
    // The second customer's parent has the place and size of the first, but only the first carries
    // a canvas group and the collecting animation.
    view->_secondaryCustomerParent = Node("SecondCustomer", at, {0, 0.5f}, {80, 10}, {140, 140})->transform();

    // Added in index order, so position i in _orderItems is the slot built with index i.
    for (int i = 0; i < OrderStripPrefabs::kSlotCount; ++i) view->_orderItems.emplace_back(BuildSlot(at, i));

    // The container is stretched over the card, so anchors inside it count from the card's own
    // corners: {0, 0} puts the reward row at the bottom left, {0, 1} the extras at the top left.
    auto* rewards = Stretch("Rewards", at)->AddComponent<OrderRewardContainer>();
    for (int i = 0; i < OrderStripPrefabs::kRewardSlotCount; ++i)
        rewards->_rewardViews.emplace_back(
            BuildRewardSlot(rewards->transform(), "Reward" + std::to_string(i), {0, 0}, {190.0f + 110.0f * i, 100}));
    // The live events' extras, along the card's top edge; each shows only while its event
    // puts something on the order.
    auto extra = [&](const char* name, int place) {
        OrderRewardItemView* slot = BuildRewardSlot(rewards->transform(), name, {0, 1}, {190.0f + 110.0f * place, -115});
        // BuildRewardSlot hides only the picture and the text. The extra is switched off as a
        // whole, and OrderRewardItemView::Show switches it on again when a reward is set.
        slot->gameObject()->SetActive(false);
        return slot;
    };
    // Five extras share two places: place 0 is at x 190 and place 1 at 190 + 110 = 300. Extras
    // with the same place number cover each other when shown together, so the number given to a
    // new one matters.
    rewards->_dogRescueReward = extra("DogRescueReward", 0);
    rewards->slotMachineReward = extra("SlotMachineReward", 1);
    rewards->diceRollReward = extra("DiceRollReward", 0);
    rewards->_msbRewardView = extra("MSBReward", 1);
    rewards->_mineBoardRewardView = extra("MineBoardReward", 0);
    rewards->_smileyReward = BuildSmiley(rewards->transform());
    view->_orderRewardView = rewards;

    GameObject* serve = Node("CompleteButton", at, {1, 0}, {-85, 40}, {150, 64});
    Paint(serve, UI::Palette::kServeGreen);
    Label(Stretch("Label", serve->transform()), "Serve", 34, "Serve");
    // The click is tied to this very view object. A card kind that replaces the view, as
    // CardWithView does, has to add a listener for its own.
    Engine::Button* button = UI::PopupParts::Clickable(serve, view, &BaseOrderView::OnCompleteClicked);
    view->completeButton = button;
    view->originalServeButton = button;
    view->_goButtonAnim = Animated(serve);
    // The highlight was added with the glow, before there was a button to give it.
    highlight->_goButton = button;
    serve->SetActive(false);

    auto* complete = root->AddComponent<OrderCompleteAnimation>();
    complete->_orderCanvasGroup = group;
    complete->_orderRectTransform = rect;
    complete->orderServeAnimator = Animated(Stretch("CompleteFx", at));
    // Taking the front element needs a filled list, so kRewardSlotCount must stay at least 1.
    complete->_starGO = rewards->_rewardViews.front();
    // These are the same extras the reward container holds, not copies. A new extra has to be set
    // in the container and, if it is to take part in the completion animation, here as well.
    complete->_dogRescueReward = rewards->_dogRescueReward;
    complete->slotMachineReward = rewards->slotMachineReward;
    complete->diceRollReward = rewards->diceRollReward;
    complete->_msbReward = rewards->_msbRewardView;
    complete->_mineBoardReward = rewards->_mineBoardRewardView;
    complete->_smileyReward = rewards->_smileyReward;
    root->AddComponent<OrderExtraFlights>();
    // The leaves burst where the order's reward lands on its counter.
    GameObject* leaves = Node("LeafBurst", at, {0.5f, 0.5f}, {0, 0}, {90, 90});
    Paint(leaves, Engine::Color::white(), "orders/leaf_burst")->SetRaycastTarget(false);
    // A single burst: it emits for 0.3 seconds and a particle lives 0.4, so the last ones are gone
    // after about 0.7 seconds. It does not start by itself, and the stop action switches the
    // object off again at the end, the state it is built in.
    auto* burst = leaves->AddComponent<Engine::ParticleSystem>();
    burst->main.loop = false;
    burst->main.duration = 0.3f;
    burst->main.startLifetime = 0.4f;
    burst->main.playOnAwake = false;
    burst->main.stopAction = Engine::ParticleSystemStopAction::Disable;
    leaves->SetActive(false);
    complete->_leafPSRect = leaves->transform();
    complete->_leafPS = burst;
    view->_orderCompleteAnimation = complete;

    // For a card that binds them: the three-part leaving and the icons to the gift stack.
    auto* out = root->AddComponent<CustomerOutAnimation>();
    out->_maincanvasGroup = group;
    out->_mainrect = rect;
    out->_customerCanvas = customerGroup;
    out->_customerRect = RectOf(customer);
    out->_glow = glowGroup;
    auto* collect = customer->AddComponent<CustomerItemCollectAnimation>();
    // One icon for each item slot, all hidden and starting from the customer's place at (80, 10).
    // They are children of the card, not of the customer, so the customer's canvas group does not
    // affect them.
    for (int i = 0; i < OrderStripPrefabs::kSlotCount; ++i) {
        GameObject* icon = Node("CollectIcon" + std::to_string(i), at, {0, 0.5f}, {80, 10}, {60, 60});
        Engine::Image* picture = Paint(icon, Engine::Color::white());
        picture->SetRaycastTarget(false);
        icon->SetActive(false);
        collect->_items.emplace_back(picture);
    }
    return root;
}

}  // namespace

// The address is checked first because this runs more than once: Build calls it for a strip and
// CardWithView for each card kind derived from this one. Whichever comes first registers the
// template.
void OrderStripPrefabs::Register() {
    if (!Engine::Prefabs::Contains(kNormalOrderViewAddress))
        Engine::Prefabs::Register(kNormalOrderViewAddress, &BuildNormalOrderView);
}

// Works from the outside in: canvas, strip, viewport and content, then the scroll, its controller
// and the factory, which refer to the objects made before them. The returned view already holds
// its scroll rect, start point and factory.
GameOrderView* OrderStripPrefabs::Build(Engine::Transform* parent, Engine::Camera* camera) {
    Register();
    GameObject* canvasObject = GameObject::CreateWith<Engine::RectTransform>("OrderStripCanvas", parent);
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    // Without a camera the strip becomes a screen overlay, and its points then no longer lie in
    // the board's world.
    canvas->SetRenderMode(camera ? Engine::RenderMode::ScreenSpaceCamera : Engine::RenderMode::ScreenSpaceOverlay);
    if (camera) canvas->SetWorldCamera(camera);
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReferenceSize);
    // As the home screen's canvas, so the strip meets its top bar on every screen.
    scaler->SetMatchWidthOrHeight(0.5f);
    canvasObject->AddComponent<Engine::GraphicRaycaster>();

    // The strip's pivot is its lower edge: that is the start the camera fit keeps the board
    // under, and the point that moves onto the info bar's top.
    GameObject* strip = Node("GameOrderView", canvasObject->transform(), {0.5f, 1},
                             {0, -kTopBarHeight - kStripHeight}, {1080, kStripHeight});
    // Anchored to the canvas top, the lower edge stands at -180 - 280 = -460, so the strip covers
    // the band from 180 to 460 units below the top. That sum holds only while the pivot is the
    // lower edge.
    RectOf(strip)->SetPivot({0.5f, 0});
    Paint(strip, UI::Palette::kStripCream);
    auto* view = strip->AddComponent<GameOrderView>();
    view->id = KestrunFramework::ComponentId("GameOrderView");
    // Marks the middle of the strip's lower edge, the same point as the pivot, and moves with the
    // strip as its child.
    GameObject* start = Node("OrderViewStart", strip->transform(), {0.5f, 0}, {0, 0}, {10, 10});
    view->_OrderViewStartTransform = RectOf(start);

    GameObject* viewport = Stretch("Viewport", strip->transform());
    // An almost invisible fill gives the viewport a graphic of its own, so a drag can also begin
    // between the cards.
    Paint(viewport, Engine::Color(1, 1, 1, 0.01f));
    viewport->AddComponent<Engine::RectMask2D>();
    GameObject* content = GameObject::CreateWith<Engine::RectTransform>("Content", viewport->transform());
    Engine::RectTransform* contentRect = RectOf(content);
    // Pinned to the viewport's left edge over its full height: the x of the size delta is then the
    // row's whole width, a y of 0 means as tall as the viewport, and the left pivot makes the row
    // grow to the right.
    contentRect->SetAnchorMin({0, 0});
    contentRect->SetAnchorMax({0, 1});
    contentRect->SetPivot({0, 0.5f});
    contentRect->SetSizeDelta({0, 0});
    // The strip lays its cards out itself (GameOrderView::LayOutCards): a layout group would
    // rebuild the row every frame the board sits idle.
    contentRect->SetSizeDelta({GameOrderView::kCardPadding * 2, 0});

    auto* scroll = strip->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetViewport(RectOf(viewport));
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    view->_scrollRect = scroll;
    // The controller drives the same ScrollRect as the view, so both act on one scroll position.
    auto* scrolling = strip->AddComponent<OrderViewScrollController>();
    scrolling->_scrollRect = scroll;
    scrolling->_content = content->transform();

    auto* factory = strip->AddComponent<OrderViewFactory>();
    factory->parentTransform = content->transform();
    // Only the level orders' kind is listed here. SpecialOrderCardPrefabs::AddToStrip appends
    // further kinds and reaches the factory through the view's _orderViewFactory, so it can run
    // only on a strip that Build has finished.
    factory->orderViewDataList.push_back({Orvyn::OrderType::Normal, Engine::Prefabs::Get(kNormalOrderViewAddress)});
    view->_orderViewFactory = factory;
    return view;
}

// The component sits on a plain object under `parent`, while the flying items get a layer of their
// own, so the two can belong to different parts of the scene.
OrderItemServeAnimation* OrderStripPrefabs::BuildServeFlight(Engine::Transform* parent, Engine::Transform* flyingLayer) {
    auto* flight = GameObject::Create("OrderItemServeAnimation", parent)->AddComponent<OrderItemServeAnimation>();
    flight->_parentTransform = flyingLayer;
    return flight;
}

}  // namespace Orvyn::CoreGame
