/*
 * Builds four single-step tutorials: serving an order, the gift box, the shop button and the free
 * daily deal. Apart from the shop button, which is found at build time, targets come from small
 * lookup functions that search the scene when a step shows. The serving and free-deal steps search
 * again at the tap, so their action works on what is there at that moment. The lookups return null
 * when nothing fits, which makes the step stop its tutorial.
 */
#include "gameflow/tutorial/order_tutorial_builder.h"

#include "board/guidance/character_gift_view.h"
#include "content/orders/views/base_order_view.h"
#include "content/orders/views/game_order_view.h"
#include "economy/deals/base_shop_item.h"
#include "economy/deals/daily_deal_view.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/button.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/tutorial/run_time_tutorial_steps.h"
#include "gameflow/tutorial/tutorial.h"
#include "purchases/buttons/free_purchase_button.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

namespace {

using Tutorials::TutorialType;
using Steps = RunTimeTutorialSteps;

// The first ready order of the board's strip.
BaseOrderView* FirstReadyOrder() {
    const auto* strip = UI::FindSceneService<GameOrderView>();
    if (!strip) return nullptr;
    // Readiness alone is not enough: the button must also be visible, since it is both what the
    // step points at and what it presses. A completed order with a hidden button is skipped in
    // favour of a later one.
    for (const Engine::Ref<BaseOrderView>& view : strip->GetOrderViews())
        if (view && view->IsOrderComplete() && view->completeButton &&
            view->completeButton->gameObject()->activeInHierarchy())
            return view.get();
    return nullptr;
}

void BuildFirstOrder(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat) {
    Tutorial* tutorial = Steps::NewTutorial(parent, "FirstOrder", TutorialType::FirstOrder);
    // Lifted, the strip's card still draws under the dim: the serve button is left where it is
    // and shows through the highlighter's cut-out, which takes the tap.
    Steps::AddTap(
        tutorial, "Serve",
        []() -> Engine::Transform* {
            // The button needs no check of its own, because FirstReadyOrder returns only views
            // that have one.
            BaseOrderView* order = FirstReadyOrder();
            return order ? order->completeButton->transform() : nullptr;
        },
        [] {
            // Pressing the button serves the order just as the player's press would. The listener
            // that AddTap puts on the same button ignores this press, so the step is not ended
            // twice.
            if (BaseOrderView* order = FirstReadyOrder()) order->completeButton->Press();
        },
        OrderTutorialBuilder::kFirstOrderTerm, OrderTutorialBuilder::kChatDrop, chat, false);
}

// No tap action is passed here: the step only points, and the gift opens through its own button.
void BuildGiftBox(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat) {
    Tutorial* tutorial = Steps::NewTutorial(parent, "GiftBoxNonIntrusive", TutorialType::GiftBoxNonIntrusive);
    Steps::AddNonIntrusiveTap(
        tutorial, "Gift",
        []() -> Engine::Transform* {
            auto* gift = UI::FindSceneService<CharacterGiftView>();
            return gift && gift->_giftButton ? gift->_giftButton->transform() : nullptr;
        },
        OrderTutorialBuilder::kGiftBoxTerm, FtueTutorialBuilder::kChatRise, chat);
}

// Finds the first free item among the daily deals. The cast picks it out by type, so paid items
// and null entries fall through, as does a free item without a button.
CommonPurchaseSystem::FreePurchaseButton* FreeDealButton() {
    auto* deals = UI::FindSceneService<DailyDeals::DailyDealView>();
    if (!deals) return nullptr;
    for (const auto& item : deals->baseShopItems)
        if (auto* free = dynamic_cast<DailyDeals::FreeShopItem*>(item.get()); free && free->_button)
            return free->_button.get();
    return nullptr;
}

void BuildDailyDeals(Engine::Transform* parent, GameplayView* gameplayView,
                     const FtueTutorialBuilder::ChatHooks& chat) {
    Tutorial* shop = Steps::NewTutorial(parent, "DailyDeals", TutorialType::DailyDeals);
    // Unlike the other targets, this one belongs to the bar passed in, so it can be resolved now
    // and kept in a Ref for the step.
    Engine::Transform* shopButton = gameplayView ? gameplayView->transform()->Find("ShopButton") : nullptr;
    if (!shopButton) Engine::Log::Warning("OrderTutorialBuilder: no ShopButton on the heads-up bar");
    const Engine::Ref<Engine::Transform> shopButtonRef(shopButton);
    const Engine::Ref<GameplayView> bar(gameplayView);
    Steps::AddTap(
        shop, "ShopButton", [shopButtonRef] { return shopButtonRef.get(); },
        [bar] {
            if (GameplayView* view = bar.get()) {
                // The shop is opened before it is scrolled to the daily deals, and the free item's
                // step then looks for its button there.
                view->OnTutorialShopButtonClick();
                view->ScrollShopToDailyDealsForTutorial();
            }
        },
        OrderTutorialBuilder::kDailyDealsTerm, FtueTutorialBuilder::kChatRise, chat);

    // A tutorial of its own instead of a second step, so it has its own type and can be started
    // separately from the shop button's.
    Tutorial* free = Steps::NewTutorial(parent, "ClickOnFreeItem", TutorialType::ClickOnFreeItem);
    Steps::AddTap(
        free, "FreeDeal",
        []() -> Engine::Transform* {
            CommonPurchaseSystem::FreePurchaseButton* button = FreeDealButton();
            return button ? button->transform() : nullptr;
        },
        [] {
            // Searched anew instead of kept from the showing, so a list rebuilt in between cannot
            // leave a stale button here.
            if (CommonPurchaseSystem::FreePurchaseButton* button = FreeDealButton()) button->OnButtonClick();
        },
        OrderTutorialBuilder::kFreeItemTerm, FtueTutorialBuilder::kChatRise, chat);
}

}  // namespace

void OrderTutorialBuilder::Build(Engine::Transform* parent, GameplayView* gameplayView,
                                 const FtueTutorialBuilder::ChatHooks& chat) {
    BuildFirstOrder(parent, chat);
    BuildGiftBox(parent, chat);
    BuildDailyDeals(parent, gameplayView, chat);
}

}  // namespace Orvyn::CoreGame
