#include "content/orders/views/special_order_card_prefabs.h"

#include "content/orders/animations/order_complete_animation.h"
#include "content/orders/views/game_order_view.h"
#include "content/orders/views/long_order_view.h"
#include "content/orders/views/order_strip_prefabs.h"
#include "content/orders/views/order_view_factory.h"
#include "content/orders/views/welcome_back_order_view.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::CoreGame {

namespace {

using Engine::GameObject;
using UI::PopupParts::Label;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

// A welcome-back card is tinted so the player tells it from the level's customers.
const Engine::Color kWelcomeBackTint{0.86f, 0.95f, 1.0f, 1.0f};
const Engine::Color kLongOrderTint{1.0f, 0.90f, 0.95f, 1.0f};
const Engine::Color kPreviewColour{0.85f, 0.62f, 0.30f, 1.0f};

GameObject* BuildWelcomeBackOrderView() {
    const OrderStripPrefabs::CardParts card = OrderStripPrefabs::BuildCard(
        "WelcomeBackOrderView", [](GameObject* root) -> BaseOrderView* { return root->AddComponent<WelcomeBackOrderView>(); });
    auto* view = card.root->GetComponent<WelcomeBackOrderView>();
    view->_orderReadyPlate = card.readyPlate;
    view->_orderRewardView = card.rewards;
    view->_orderCompleteAnimation = card.complete;
    if (auto* image = card.root->GetComponent<Engine::Image>()) image->SetColor(kWelcomeBackTint);
    GameObject* label = Node("OrderTypeText", card.root->transform(), {0, 1}, {70, -20}, {130, 30});
    view->_orderTypeText = Label(label, "", 22);
    label->SetActive(false);
    return card.root;
}

GameObject* BuildLongOrderView() {
    const OrderStripPrefabs::CardParts card = OrderStripPrefabs::BuildCard(
        "LongOrderView", [](GameObject* root) -> BaseOrderView* { return root->AddComponent<LongOrderView>(); });
    auto* view = card.root->GetComponent<LongOrderView>();
    view->_orderReadyPlate = card.readyPlate;
    view->_orderCompleteAnimation = card.complete;
    if (auto* image = card.root->GetComponent<Engine::Image>()) image->SetColor(kLongOrderTint);
    // The card shows no reward row; its button opens the preview of what the story pays.
    card.rewards->gameObject()->SetActive(false);
    GameObject* preview = Node("RewardPreviewButton", card.root->transform(), {0, 1}, {60, -25}, {100, 40});
    Paint(preview, kPreviewColour);
    Label(Stretch("Label", preview->transform()), "Rewards", 24);
    UI::PopupParts::Clickable(preview, view, &LongOrderView::OnRewardPreviewClick);
    return card.root;
}

}  // namespace

void SpecialOrderCardPrefabs::Register() {
    if (!Engine::Prefabs::Contains(kWelcomeBackOrderViewAddress))
        Engine::Prefabs::Register(kWelcomeBackOrderViewAddress, &BuildWelcomeBackOrderView);
    if (!Engine::Prefabs::Contains(kLongOrderViewAddress))
        Engine::Prefabs::Register(kLongOrderViewAddress, &BuildLongOrderView);
}

void SpecialOrderCardPrefabs::AddToStrip(GameOrderView& strip) {
    Register();
    OrderViewFactory* factory = strip._orderViewFactory.get();
    if (!factory) return;
    factory->orderViewDataList.push_back(
        {Orvyn::OrderType::WelcomeBack, Engine::Prefabs::Get(kWelcomeBackOrderViewAddress)});
    factory->orderViewDataList.push_back({Orvyn::OrderType::Long, Engine::Prefabs::Get(kLongOrderViewAddress)});
}

}  // namespace Orvyn::CoreGame
