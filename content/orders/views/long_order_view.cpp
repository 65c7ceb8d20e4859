/*
 * Carries a long order from the tap on its card to the card's removal, as a chain of callbacks.
 * OnCompleteClicked gives the long-order handler PlayItemsForAnimation as its next step; that
 * collects one board item per slot and hands them to the serve popup. When the popup ends,
 * OnServeAnimationEnd finishes the items and reports the serve to the level manager, and the
 * customer's exit leads to OnCustomerOutAnimationComplete. The steps share the card's order and
 * the story strings, so the card has to stay alive until that last step destroys it.
 */
#include "content/orders/views/long_order_view.h"

#include "board/grid/servable_item_handler.h"
#include "board/items/capabilities/i_servable_item.h"
#include "content/orders/animations/order_complete_animation.h"
#include "content/orders/customers/customer_skeleton_animation.h"
#include "content/orders/long_order/long_order_handler.h"
#include "content/orders/long_order/long_order_manager.h"
#include "content/orders/long_order/long_order_serve_animation_view.h"
#include "content/orders/long_order/order_reward_preview_view.h"
#include "content/orders/long_order/story_services.h"
#include "content/orders/views/game_order_view.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_trigger_data.h"
#include "ui/guards/touch_blocker.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

using KestrunFramework::CustomBehaviour;

void LongOrderView::OnOrderReady(bool isReady) {
    if (_orderReadyPlate) _orderReadyPlate->SetActive(isReady);
    BaseOrderView::OnOrderReady(isReady);
}

void LongOrderView::OnCompleteClicked() {
    // Checked once, at the tap: the later steps read order without testing it again.
    if (!order || !IsOrderComplete()) return;
    BaseOrderView::OnCompleteClicked();
    if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::OrderComplete);
    auto* handler = FindOne<OrderSystem::LongOrderHandler>();
    if (!handler) {
        Engine::Log::Error("LongOrderView: no long-order handler; order " + order->OrderId() + " is not served");
        return;
    }
    // The handler learns of the serve first and only then receives the next step, so no item is
    // collected until it calls back.
    handler->OnOrderServe(order->OrderId());
    handler->OrderServeAnimationComplete(Engine::BindTo(this, &LongOrderView::PlayItemsForAnimation));
}

void LongOrderView::PlayItemsForAnimation() {
    if (auto* tasks = Foundation::TaskEngine::Instance()) {
        Foundation::OrderServeTrigger trigger;
        trigger.order = order;
        trigger.animationStartPos = _primaryCustomerParent;
        tasks->InvokeAction(Foundation::TaskID::ServeOrder, trigger);
    }
    auto* servable = FindOne<ServableItemHandler>();
    std::vector<Engine::Ref<BaseItem>> served;
    // Each slot asks for its own item, so an id wanted in two slots is asked for twice. A slot
    // without an item is logged and skipped: three slots with one miss leave two entries in
    // served, so its indexes need not match those of orderItems.
    for (const OrderSystem::OrderItem& slot : order->orderItems) {
        BaseItem* item = servable ? servable->OnItemServe(slot.itemId) : nullptr;
        if (item)
            served.emplace_back(item);
        else
            Engine::Log::Error("LongOrderView: no board item " + slot.itemId + " for order " + order->OrderId());
    }
    // The callback holds its own copy of the list, because it may run after this method has
    // returned. Without a popup it is called at once, so the serve still goes through.
    auto end = Engine::BindTo(this, [this, served] { OnServeAnimationEnd(served); });
    if (auto* animation = FindOne<LongOrderServeAnimationView>())
        animation->ShowPopup(served, _orderItems, end);
    else
        end();
}

void LongOrderView::OnServeAnimationEnd(const std::vector<Engine::Ref<BaseItem>>& served) {
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(true);
    for (const Engine::Ref<BaseItem>& item : served)
        if (auto* servable = dynamic_cast<OrderSystem::IServableItem*>(item.get())) {
            // Both calls finish for one item before the next item starts; items that do not
            // implement IServableItem are passed over by the cast.
            servable->OnItemServed();
            servable->OnAfterItemServed();
        }
    auto* manager = FindOne<LongOrderManager>();
    // Has to stay ahead of Serve below. With no manager or no current order the three strings keep
    // what they already held.
    if (const OrderSystem::LongOrderConfigData* current = manager ? manager->CurrentOrderData() : nullptr) {
        conversationEndData = current->orderEndConversation;
        beforeEndDialogPictureView = current->beforeEndDialogPictureView;
        afterEndDialogPictureView = current->afterEndDialogPictureView;
    }
    if (auto* levels = FindOne<ICoreLevelManager>())
        levels->Serve(order->OrderId(), ServeKind::Long);
    else
        Engine::Log::Error("LongOrderView: no level manager; order " + order->OrderId() + " is not paid");
    // Last: without a customer figure the card is gone when this returns.
    OnItemAnimationComplete();
}

void LongOrderView::OnItemAnimationComplete() {
    PlayCustomerOut([this] { OnCustomerOutAnimationComplete(); });
}

void LongOrderView::OnCustomerOutAnimationComplete() {
    // Copied to locals and captured by value, because the picture and the conversation can outlast
    // the card, and a captured this would then point at a destroyed object. The order is first
    // picture, conversation, second picture, each started by the end of the one before.
    const std::string conversation = conversationEndData;
    const std::string after = afterEndDialogPictureView;
    if (auto* manager = FindOne<LongOrderManager>())
        // The card is gone by the time the picture closes: these look up with no component.
        manager->ShowPictureView(beforeEndDialogPictureView, [conversation, after] {
            PlayConversation("LongOrderView", conversation, [after] {
                if (auto* later = CustomBehaviour::FindOneInLibrary<LongOrderManager>())
                    later->ShowPictureView(after, nullptr);
            });
        });
    // Runs as soon as ShowPictureView returns, without waiting for the story, and also when there
    // is no manager to show it. The strip drops the card before Destroy, so its list does not keep
    // a card that is going away.
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(false);
    if (GameOrderView* strip = Strip()) {
        strip->SetInteractable(true);
        strip->RemoveOrderView(this);
    }
    Engine::Destroy(gameObject());
}

void LongOrderView::OnRewardPreviewClick() {
    if (auto* analytics = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) analytics->OnPopupOpenInCoreGame(false);
    if (auto* preview = FindOne<OrderRewardPreviewView>()) preview->ShowView();
}

}  // namespace Orvyn::CoreGame
