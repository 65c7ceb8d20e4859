/*
 * Carries a long order through its dialogs: invite icon, request, acceptance, reward preview and
 * completion. The views get the current order from LongOrderManager at each step and fill their
 * widgets from it, so a step that runs later asks again instead of relying on an old pointer.
 * Accepting the request leads through a picture, a conversation and a second picture to the
 * accepted popup, whose button can go on into the merge game. The completion popup holds the
 * callback it was shown with until its rewards have flown off, then passes it to its own hide.
 */
#include <algorithm>

#include "board/grid/sprite_handler.h"
#include "content/orders/customers/customer_data_so.h"
#include "content/orders/customers/customer_skeleton_animation.h"
#include "content/orders/long_order/long_order_manager.h"
#include "content/orders/long_order/order_completed_view.h"
#include "content/orders/long_order/order_invite_icon.h"
#include "content/orders/long_order/order_request_accepted_view.h"
#include "content/orders/long_order/order_request_start_view.h"
#include "content/orders/long_order/order_reward_preview_view.h"
#include "content/orders/long_order/story_services.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/reward_popup/i_play_mode_source.h"

namespace Orvyn::CoreGame {

namespace {

using OrderSystem::LongOrderConfigData;
using KestrunFramework::CustomBehaviour;

constexpr float kCustomerScale = 1.3f;
constexpr std::int32_t kCurrencyIconCount = 5;

// Counters that show the stored amount as it is; the experience counter shows progress
// within a level instead, and timed rewards are not amounts.
bool IsPlainCounter(const std::string& id) { return id == "Coin" || id == "Gem" || id == "Energy" || id == "Leaf"; }

// Looked up anew on each call and possibly null, so callers test the result before they use it.
LongOrderManager* Manager() { return CustomBehaviour::FindOneInLibrary<LongOrderManager>(); }

// Nothing in the game opens a popup while no long order is current; opened all the same, it
// shows without an order and its buttons only close it.
const LongOrderConfigData* CurrentOrder(const char* popup) {
    const LongOrderManager* manager = Manager();
    const LongOrderConfigData* current = manager ? manager->CurrentOrderData() : nullptr;
    if (!current) Engine::Log::Warning(std::string(popup) + ": no long order is current; the popup shows none");
    return current;
}

// The text shows the term through its localiser when it has one.
void SetTerm(Engine::Text* text, const std::string& term) {
    // A view whose text field is not bound still opens; the term is just not shown.
    if (!text) return;
    if (auto* localised = text->gameObject()->GetComponent<Engine::LocalisedText>())
        localised->SetTerm(term);
    else
        text->SetText(term);
}

// Pairs rewards with widgets by index. The whole row is hidden first, so that a shorter list
// leaves nothing over from the one before: with three widgets and two rewards the third widget
// stays hidden, and a fourth reward would have no widget and not be shown.
void FillRewardWidgets(const std::vector<Engine::Ref<UI::RewardItemView>>& widgets,
                       const std::vector<Foundation::RewardData>& rewards) {
    for (const auto& widget : widgets)
        if (widget) widget->HideView();
    for (std::size_t i = 0; i < rewards.size() && i < widgets.size(); ++i) {
        // A null widget still uses up its index, so its reward is passed over and not moved to the
        // next widget.
        if (!widgets[i]) continue;
        widgets[i]->Init(rewards[i]);
        widgets[i]->ShowView();
    }
}

// The popup's customer is made once and kept, as the cards make theirs.
void ShowCustomer(Engine::Ref<CustomerSkeletonAnimation>& customer, Engine::Transform* parent,
                  const LongOrderConfigData& order) {
    // Each lookup below can fail and leave the reference empty; the next show then tries again.
    if (!customer && parent) {
        CustomerDataSO::Register();
        const auto asset = Engine::DataAssets::Load<CustomerDataSO>(CustomerDataSO::kAddress);
        const CustomerData* data = asset ? asset->GetSkeletonCustomer(order.orderData.customerType) : nullptr;
        if (data) customer = asset->Build(*data, parent);
        // Set once, when the customer is made; later shows keep the scale.
        if (customer) customer->transform()->SetLocalScale({kCustomerScale, kCustomerScale, 1});
    }
    // Restarted on each show, also for a customer kept from an earlier one.
    if (customer) customer->PlayAnimation(CustomerExpression::IdelAnimation);
}

}  // namespace

// ---- Invite icon ----

void OrderInviteIcon::ShowIcon() { gameObject()->SetActive(true); }

void OrderInviteIcon::HideIcon() { gameObject()->SetActive(false); }

// The two ids become a sprite name through PortraitSprite, and the sprite is then looked up by
// that name. The icon's visibility is not touched here; ShowIcon and HideIcon decide it.
void OrderInviteIcon::SetView(std::int32_t characterId, std::int32_t expression) {
    ClearCharacter();
    const std::string sprite = PortraitSprite("OrderInviteIcon", characterId, expression);
    if (portrait) portrait->SetSprite(Engine::Sprites::Get(sprite).get());
}

void OrderInviteIcon::ClearCharacter() {
    if (portrait) portrait->SetSprite(nullptr);
}

// Only opens the request popup. The order is accepted later, by that popup's start button.
void OrderInviteIcon::OnClick() {
    if (auto* request = FindOne<OrderRequestStartView>()) request->ShowView();
}

// ---- Request popup ----

void OrderRequestStartView::ShowView() {
    const LongOrderConfigData* current = CurrentOrder("OrderRequestStartView");
    if (current) SetTerm(orderRequestText.get(), current->orderRequestText);
    UI::BaseView::ShowView();
    if (current) SetCharacter();
}

// Fetches the order itself, so it can be called apart from ShowView; with no order the customer is
// left as it was.
void OrderRequestStartView::SetCharacter() {
    if (const LongOrderConfigData* current = CurrentOrder("OrderRequestStartView"))
        ShowCustomer(_customerSkeletonAnimation, charecterParentTransform.get(), *current);
}

// Accepts the order and starts its story. From here the steps are chained by callbacks: hide,
// first picture, conversation, then OnConversationEnd.
void OrderRequestStartView::OnStartClick() {
    LongOrderManager* manager = Manager();
    const LongOrderConfigData* current = manager ? manager->CurrentOrderData() : nullptr;
    // A request already accepted only closes the popup, so another tap neither accepts the order
    // again nor starts a second story. A non-null order also proves that the manager is there,
    // which the second test relies on.
    if (!current || manager->IsRequestAccepted()) {
        HideView();
        return;
    }
    // The callbacks below run after this function has returned, so they carry copies of the
    // strings and not the pointer obtained from the manager.
    const std::string conversation = current->orderStartConversation;
    const std::string picture = current->beforeStartDialogPictureView;
    manager->AcceptOrderRequest();
    auto conversationEnd = Engine::BindTo(this, &OrderRequestStartView::OnConversationEnd);
    // The story starts from the hide's own callback, so its first view is on screen before the
    // popup queue hears of this close: no automatic popup comes between the request and its
    // story. The conversation starts even when this view is gone by then; only its end is
    // bound to the view.
    HideView([owner = Engine::Ref<LongOrderManager>(manager), picture, conversationEnd, conversation] {
        // Tested when the hide calls back: if the manager is gone by then, no story starts.
        if (LongOrderManager* story = owner.get())
            story->ShowPictureView(picture, [conversationEnd, conversation] {
                PlayConversation("OrderRequestStartView", conversation, conversationEnd);
            });
    });
}

// Second half of the story, run when the conversation ends. The order is fetched again because
// time has passed since the tap, and without one the chain stops here.
void OrderRequestStartView::OnConversationEnd() {
    LongOrderManager* manager = Manager();
    const LongOrderConfigData* current = manager ? manager->CurrentOrderData() : nullptr;
    if (!current) return;
    // The callback captures nothing and finds the accepted popup when it runs, so it does not need
    // this view to be alive still.
    manager->ShowPictureView(current->afterStartDialogPictureView, [] {
        if (auto* accepted = CustomBehaviour::FindOneInLibrary<OrderRequestAcceptedView>()) accepted->ShowView();
    });
}

// ---- Accepted popup ----

void OrderRequestAcceptedView::ShowView() {
    const LongOrderConfigData* current = CurrentOrder("OrderRequestAcceptedView");
    if (current) {
        SetCharacter();
        SetOrderItems();
        SetRewardItemViews();
    }
    UI::BaseView::ShowView();
    if (!current) return;
    // The first tutorial step needs the popup shown and a real order. The second step waits until
    // the merge game is started from AfterHideFxComplete.
    if (auto* tutorials = FindOne<ITutorialManager>()) tutorials->ActiveTutorial(TutorialType::LongOrder1);
}

void OrderRequestAcceptedView::SetCharacter() {
    if (const LongOrderConfigData* current = CurrentOrder("OrderRequestAcceptedView"))
        ShowCustomer(_customerSkeletonAnimation, charecterParentTransform.get(), *current);
}

// Takes the sprite away as well as hiding the image, because SetOrderItems shows an image again
// even when no SpriteHandler is there to give it a new sprite; the previous order's item would
// otherwise reappear.
void OrderRequestAcceptedView::ResetOrderItems() {
    for (const auto& image : orderItems)
        if (image) {
            image->SetSprite(nullptr);
            image->gameObject()->SetActive(false);
        }
}

// Item ids and images pair by index. With three images and two ids, the third image stays hidden
// from the reset; ids beyond the last image are not shown.
void OrderRequestAcceptedView::SetOrderItems() {
    ResetOrderItems();
    const LongOrderConfigData* current = CurrentOrder("OrderRequestAcceptedView");
    if (!current) return;
    auto* sprites = FindOne<SpriteHandler>();
    const auto& ids = current->orderData.itemIds;
    for (std::size_t i = 0; i < ids.size() && i < orderItems.size(); ++i) {
        if (!orderItems[i]) continue;
        if (sprites) orderItems[i]->SetSprite(sprites->GetItemSprite(ids[i]));
        orderItems[i]->gameObject()->SetActive(true);
    }
}

void OrderRequestAcceptedView::SetRewardItemViews() {
    if (const LongOrderConfigData* current = CurrentOrder("OrderRequestAcceptedView"))
        FillRewardWidgets(rewardItemViews, current->orderData.rewardDatas);
}

// Sets a mark and hides; the change to the merge game waits for AfterHideFxComplete, so the popup
// has finished its hide effect first. Outside the meta screen, or with no current order, the
// button just closes the popup.
void OrderRequestAcceptedView::OnLetsGoClick() {
    const auto* mode = FindOne<UI::IPlayModeSource>();
    const LongOrderManager* manager = Manager();
    if (mode && mode->IsInMeta() && manager && manager->CurrentOrderData()) isPopupHideFromMetaButton = true;
    HideView();
}

void OrderRequestAcceptedView::AfterHideFxComplete() {
    if (isPopupHideFromMetaButton) {
        // Cleared before the flow is called, so a later hide that does not come from this button
        // does not start the merge game again.
        isPopupHideFromMetaButton = false;
        if (auto* flow = FindOne<IGameManagerFlow>())
            flow->StartMergeGamePlay([] {
                if (auto* tutorials = CustomBehaviour::FindOneInLibrary<ITutorialManager>())
                    tutorials->ActiveTutorial(TutorialType::LongOrder2);
            });
    }
    // Runs on both paths, after any start of the merge game has been requested.
    UI::BaseView::AfterHideFxComplete();
}

// ---- Reward preview ----

void OrderRewardPreviewView::ShowView() {
    // Nothing is claimed here, the order is only read. Without one, the text and widgets keep
    // their last content.
    if (const LongOrderConfigData* current = CurrentOrder("OrderRewardPreviewView")) {
        SetTerm(rewardPreviewText.get(), current->orderRewardText);
        FillRewardWidgets(rewardItemViews, current->orderData.rewardDatas);
    }
    UI::BaseView::ShowView();
}

// ---- Completion popup ----

void OrderCompletedView::ShowView(NeighbourAction serveOrder) {
    // Stored before the show and kept until RewardClaimAnimation hands it on; a later call with
    // another callback replaces it. The overload without arguments leaves a stored callback in
    // place.
    _serveOrder = std::move(serveOrder);
    ShowView();
}

void OrderCompletedView::ShowView() {
    // The tap that collects leaves the button disabled, so each show has to enable it again.
    if (collectButton) collectButton->SetInteractable(true);
    if (const LongOrderConfigData* current = CurrentOrder("OrderCompletedView")) {
        SetTerm(orderCompleteText.get(), current->orderCompleteText);
        FillRewardWidgets(rewardItemViews, current->orderData.rewardDatas);
    }
    UI::BaseView::ShowView();
}

void OrderCompletedView::OnCollectClick() {
    // Only the first tap collects.
    if (collectButton && !collectButton->IsInteractable()) return;
    // This state is what the test above reads, so it must change before the coroutine starts;
    // otherwise a tap during the one-second wait would start a second claim.
    if (collectButton) collectButton->SetInteractable(false);
    StartCoroutine(RewardClaimAnimation());
}

// Sends the rewards off to their counters, gives them a second, then closes the popup and passes
// on the serve callback.
Engine::Routine OrderCompletedView::RewardClaimAnimation() {
    const LongOrderConfigData* current = CurrentOrder("OrderCompletedView");
    // With no current order the list is empty: the loop is skipped, but the popup still waits,
    // closes and hands on its callback.
    const std::vector<Foundation::RewardData> rewards =
        current ? current->orderData.rewardDatas : std::vector<Foundation::RewardData>{};
    auto* store = FindOne<Persistence::RewardDataManager>();
    auto* fx = FindOne<UI::FxItemFactory>();
    // The same pairing by index as in FillRewardWidgets, so each reward leaves from the widget
    // that showed it.
    for (std::size_t i = 0; i < rewards.size() && i < rewardItemViews.size(); ++i) {
        UI::RewardItemView* widget = rewardItemViews[i].get();
        if (!widget) continue;
        const Foundation::RewardData& reward = rewards[i];
        const std::string& id = reward.rewardId.stringId;
        Engine::Image* image = widget->RewardImage();
        Engine::Transform* from = image ? image->transform() : widget->transform();
        // Hidden as its icons take off, and also when there is no effect factory. The transform in
        // `from` still serves as the starting point after this.
        widget->HideView();
        if (!fx) continue;
        // Tested before the end transform is looked up, because a reward managed by a character
        // has an animation of its own that is given no target here.
        if (store && store->IsIdManagedByCharacter(id)) {
            fx->PlayCharacterRewardCollectionAnimation(id, from, nullptr);
            continue;
        }
        // A reward without an end transform is hidden but not flown. For a Coin reward of 25 with
        // 40 in the store, the first call below passes 40 + 25 = 65 as the total to show; a timed
        // reward or an id outside IsPlainCounter takes the call without a total.
        Engine::Transform* target = fx->GetEndTransform(id);
        if (!target) continue;
        // The manager pays only once the served items are in the card, so a counter reading the
        // store when the icons land would not move: it is shown the total the serve will make.
        if (store && reward.duration == 0 && IsPlainCounter(id))
            fx->PlayCurrencyCollectAnimation(reward.rewardId, from->position(), target->position(),
                                             store->GetRewardValue(id) + reward.quantity, kCurrencyIconCount, 0.0f,
                                             nullptr, nullptr);
        else
            fx->PlayCurrencyCollectAnimation(reward.rewardId, from->position(), target->position(),
                                             kCurrencyIconCount, 0.0f, nullptr, nullptr);
    }
    co_await Engine::WaitForSeconds(1.0f);
    // The exchange empties the member, so one stored callback is handed on once, even if the popup
    // is shown again without a new one.
    HideView(std::exchange(_serveOrder, nullptr));
}

}  // namespace Orvyn::CoreGame
