#include "content/orders/views/order_strip_prefabs.h"

#include <string>

#include "content/orders/animations/order_complete_animation.h"
#include "content/orders/animations/order_item_serve_animation.h"
#include "content/orders/views/game_order_view.h"
#include "content/orders/views/normal_order_view.h"
#include "content/orders/views/order_view_factory.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "ui/helpers/popup_parts.h"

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
const Engine::Color kStripColour{0.95f, 0.90f, 0.80f, 0.92f};
const Engine::Color kCardColour{1.0f, 0.98f, 0.93f, 1.0f};
const Engine::Color kPlateColour{0.62f, 0.85f, 0.45f, 1.0f};
const Engine::Color kGlowColour{1.0f, 0.90f, 0.35f, 0.8f};
const Engine::Color kSlotColour{0.90f, 0.85f, 0.75f, 1.0f};
const Engine::Color kServeColour{0.30f, 0.70f, 0.35f, 1.0f};

Engine::RectTransform* RectOf(GameObject* object) { return static_cast<Engine::RectTransform*>(object->transform()); }

Engine::Animator* Animated(GameObject* object) {
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetController(OrderStripPrefabs::kCardController);
    return animator;
}

OrderItemView* BuildSlot(Engine::Transform* parent, int index) {
    GameObject* slot = Node("Item" + std::to_string(index), parent, {0, 1}, {170.0f + 76.0f * index, -50}, kSlotSize);
    Paint(slot, kSlotColour);
    auto* view = slot->AddComponent<OrderItemView>();
    Engine::Image* picture = Paint(Stretch("Picture", slot->transform()), Engine::Color::white());
    view->_itemImage = picture;
    UI::PopupParts::Clickable(picture->gameObject(), view, &OrderItemView::OnItemClick);
    // The tick sits beside the slot, so it stays while the slot hides at a serve's landing.
    GameObject* tick = Node("Tick" + std::to_string(index), parent, {0, 1}, {195.0f + 76.0f * index, -75}, {32, 32});
    Paint(tick, Engine::Color::white(), "orders/tick")->SetRaycastTarget(false);
    tick->SetActive(false);
    view->orderCompleteTick = tick;
    slot->SetActive(false);
    return view;
}

OrderRewardItemView* BuildRewardSlot(Engine::Transform* parent, int index) {
    GameObject* slot = Node("Reward" + std::to_string(index), parent, {0, 0}, {190.0f + 110.0f * index, 100}, {100, 50});
    auto* view = slot->AddComponent<OrderRewardItemView>();
    Engine::Image* picture = Paint(Node("Icon", slot->transform(), {0, 0.5f}, {22, 0}, {44, 44}), Engine::Color::white());
    picture->SetRaycastTarget(false);
    view->_rewardImage = picture;
    const UI::PopupParts::LabelLook left{UI::PopupParts::kTextColour, Engine::TextAnchor::MiddleLeft, false};
    view->_rewardText = Label(Node("Amount", slot->transform(), {0, 0.5f}, {74, 0}, {56, 44}), "", 28, {}, left);
    view->HideView();
    return view;
}

GameObject* BuildNormalOrderView() {
    GameObject* root = GameObject::CreateWith<Engine::RectTransform>("NormalOrderView");
    Engine::RectTransform* rect = RectOf(root);
    rect->SetSizeDelta(kCardSize);
    rect->SetPivot({0, 0.5f});
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    auto* group = root->AddComponent<Engine::CanvasGroup>();
    Paint(root, kCardColour);
    auto* view = root->AddComponent<NormalOrderView>();
    Engine::Transform* at = root->transform();

    GameObject* plate = Node("ReadyPlate", at, {0, 0}, {80, 30}, {140, 30});
    Paint(plate, kPlateColour)->SetRaycastTarget(false);
    plate->SetActive(false);
    view->_orderReadyPlate = plate;

    GameObject* glow = Node("CustomerGlow", at, {0, 0.5f}, {80, 10}, {170, 170});
    Paint(glow, kGlowColour, "orders/glow")->SetRaycastTarget(false);
    view->customerGlowAnimator = Animated(glow);
    glow->SetActive(false);

    GameObject* customer = Node("Customer", at, {0, 0.5f}, {80, 10}, {140, 140});
    view->_primaryCustomerParent = customer->transform();
    view->_secondaryCustomerParent = Node("SecondCustomer", at, {0, 0.5f}, {80, 10}, {140, 140})->transform();

    for (int i = 0; i < OrderStripPrefabs::kSlotCount; ++i) view->_orderItems.emplace_back(BuildSlot(at, i));

    auto* rewards = Stretch("Rewards", at)->AddComponent<OrderRewardContainer>();
    for (int i = 0; i < OrderStripPrefabs::kRewardSlotCount; ++i)
        rewards->_rewardViews.emplace_back(BuildRewardSlot(rewards->transform(), i));
    view->_orderRewardView = rewards;

    GameObject* serve = Node("CompleteButton", at, {1, 0}, {-85, 40}, {150, 64});
    Paint(serve, kServeColour);
    Label(Stretch("Label", serve->transform()), "Serve", 34);
    Engine::Button* button = UI::PopupParts::Clickable(serve, view, &BaseOrderView::OnCompleteClicked);
    view->completeButton = button;
    view->originalServeButton = button;
    view->_goButtonAnim = Animated(serve);
    serve->SetActive(false);

    auto* complete = root->AddComponent<OrderCompleteAnimation>();
    complete->_orderCanvasGroup = group;
    complete->_orderRectTransform = rect;
    complete->orderServeAnimator = Animated(Stretch("CompleteFx", at));
    complete->_starGO = rewards->_rewardViews.front();
    view->_orderCompleteAnimation = complete;
    return root;
}

}  // namespace

void OrderStripPrefabs::Register() {
    if (!Engine::Prefabs::Contains(kNormalOrderViewAddress))
        Engine::Prefabs::Register(kNormalOrderViewAddress, &BuildNormalOrderView);
}

GameOrderView* OrderStripPrefabs::Build(Engine::Transform* parent, Engine::Camera* camera) {
    Register();
    GameObject* canvasObject = GameObject::CreateWith<Engine::RectTransform>("OrderStripCanvas", parent);
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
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
    RectOf(strip)->SetPivot({0.5f, 0});
    Paint(strip, kStripColour);
    auto* view = strip->AddComponent<GameOrderView>();
    view->id = KestrunFramework::ComponentId("GameOrderView");
    GameObject* start = Node("OrderViewStart", strip->transform(), {0.5f, 0}, {0, 0}, {10, 10});
    view->_OrderViewStartTransform = RectOf(start);

    GameObject* viewport = Stretch("Viewport", strip->transform());
    Paint(viewport, Engine::Color(1, 1, 1, 0.01f));
    viewport->AddComponent<Engine::RectMask2D>();
    GameObject* content = GameObject::CreateWith<Engine::RectTransform>("Content", viewport->transform());
    Engine::RectTransform* contentRect = RectOf(content);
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

    auto* factory = strip->AddComponent<OrderViewFactory>();
    factory->parentTransform = content->transform();
    factory->orderViewDataList.push_back({Orvyn::OrderType::Normal, Engine::Prefabs::Get(kNormalOrderViewAddress)});
    view->_orderViewFactory = factory;
    return view;
}

OrderItemServeAnimation* OrderStripPrefabs::BuildServeFlight(Engine::Transform* parent, Engine::Transform* flyingLayer) {
    auto* flight = GameObject::Create("OrderItemServeAnimation", parent)->AddComponent<OrderItemServeAnimation>();
    flight->_parentTransform = flyingLayer;
    return flight;
}

}  // namespace Orvyn::CoreGame
