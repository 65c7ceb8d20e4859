#pragma once

#include "content/orders/animations/order_complete_animation.h"
#include "content/orders/views/normal_order_view.h"
#include "content/orders/views/order_strip_prefabs.h"
#include "engine/math/color.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"

namespace Orvyn::CoreGame {

class GameOrderView;

// The card templates of the welcome-back and long orders, beside the level orders' card.
struct SpecialOrderCardPrefabs {
    static constexpr const char* kWelcomeBackOrderViewAddress = "orders/WelcomeBackOrderView";
    static constexpr const char* kLongOrderViewAddress = "orders/LongOrderView";

    // Registers the templates (once).
    static void Register();
    // Lists both templates in the strip's card factory.
    static void AddToStrip(GameOrderView& strip);

    // The level orders' card with the view of another kind in its place: the kinds share every
    // part of the card, so they keep looking alike whatever the level's card gains. The level
    // card's buttons call a view that is gone from then on; the serve button gets the new one.
    template <class View>
    static View* CardWithView(const char* name, const Engine::Color& tint) {
        OrderStripPrefabs::Register();
        Engine::GameObject* root = Engine::Instantiate(Engine::Prefabs::Get(OrderStripPrefabs::kNormalOrderViewAddress));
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
};

}  // namespace Orvyn::CoreGame
