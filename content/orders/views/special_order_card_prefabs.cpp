#include "content/orders/views/special_order_card_prefabs.h"

#include "content/orders/animations/order_complete_animation.h"
#include "content/orders/views/game_order_view.h"
#include "content/orders/views/long_order_view.h"
#include "content/orders/views/normal_order_view.h"
#include "content/orders/views/order_strip_prefabs.h"
#include "content/orders/views/order_view_factory.h"
#include "content/orders/views/welcome_back_order_view.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::CoreGame {

namespace {

using Engine::GameObject;
using UI::PopupParts::Label;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

// A welcome-back card is tinted so the player tells it from the level's customers.

// The level orders' card with the view of another kind in its place: the kinds share every
// part of the card, so they keep looking alike whatever the level's card gains. The level
// card's buttons call a view that is gone from then on; the serve button gets the new one.
template <class View>
View* CardWithView(const char* name, const Engine::Color& tint) {
    OrderStripPrefabs::Register();
    GameObject* root = Engine::Instantiate(Engine::Prefabs::Get(OrderStripPrefabs::kNormalOrderViewAddress));
    auto* normal = root ? root->GetComponent<NormalOrderView>() : nullptr;
    if (!normal) return nullptr;
    root->SetName(name);
    auto* view = root->AddComponent<View>();
    view->canvas = normal->canvas;
    view->_primaryCustomerParent = normal->_primaryCustomerParent;
    view->_secondaryCustomerParent = normal->_secondaryCustomerParent;
    view->completeButton = normal->completeButton;
    view->originalServeButton = normal->originalServeButton;
    view->_orderItems = normal->_orderItems;
    view->_goButtonAnim = normal->_goButtonAnim;
    view->goButtonOutAnimationID = normal->goButtonOutAnimationID;
    view->customerGlowAnimator = normal->customerGlowAnimator;
    view->customerGlowOutAnimationID = normal->customerGlowOutAnimationID;
    view->_orderReadyPlate = normal->_orderReadyPlate;
    view->_orderCompleteAnimation = normal->_orderCompleteAnimation;
    if constexpr (requires { view->_orderRewardView; }) view->_orderRewardView = normal->_orderRewardView;
    else if (normal->_orderRewardView) normal->_orderRewardView->gameObject()->SetActive(false);
    Engine::Destroy(normal);
    if (view->completeButton) view->completeButton->onClick.AddListener(view, [view] { view->OnCompleteClicked(); });
    if (auto* image = root->GetComponent<Engine::Image>()) image->SetColor(tint);
    return view;
}

GameObject* BuildWelcomeBackOrderView() {
    auto* view = CardWithView<WelcomeBackOrderView>("WelcomeBackOrderView", UI::Palette::kWelcomeBackTint);
    if (!view) return nullptr;
    GameObject* label = Node("OrderTypeText", view->transform(), {0, 1}, {70, -20}, {130, 30});
    view->_orderTypeText = Label(label, "", 22);
    label->SetActive(false);
    return view->gameObject();
}

GameObject* BuildLongOrderView() {
    auto* view = CardWithView<LongOrderView>("LongOrderView", UI::Palette::kLongOrderTint);
    if (!view) return nullptr;
    // The card shows no reward row; its button opens the preview of what the story pays.
    GameObject* preview = Node("RewardPreviewButton", view->transform(), {0, 1}, {60, -25}, {100, 40});
    Paint(preview, UI::Palette::kButtonAmber);
    Label(Stretch("Label", preview->transform()), "Rewards", 24);
    UI::PopupParts::Clickable(preview, view, &LongOrderView::OnRewardPreviewClick);
    return view->gameObject();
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
