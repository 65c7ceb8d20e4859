// The round reward of RaveReviewsHandler: the draw, the board placement, the round's end and
// the arrival of the items.

#include <string>
#include <utility>

#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_manager.h"
#include "board/items/base_item.h"
#include "board/items/kinds/i_item_analytics_handler.h"
#include "content/levels/core_level_manager.h"
#include "content/orders/normal_order_handler.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/seams/popup_seams.h"
#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "engine/scene/destroy.h"
#include "engine/scene/prefab.h"
#include "features/rave_reviews/rave_reviews_analytics_handler.h"
#include "features/rave_reviews/rave_reviews_handler.h"
#include "features/rave_reviews/views/rave_review_button.h"
#include "features/rave_reviews/views/rave_review_grading_view.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/guards/touch_blocker.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::Feature::RaveReviews {

namespace {

using CoreGame::BaseItem;
using CoreGame::OrderSystem::NormalOrderHandler;

// Switches the sprite renderer and nothing else, so a hidden item still holds its cell. A null
// item is ignored.
void SetShown(BaseItem* item, bool shown) {
    if (item && item->spriteRenderer) item->spriteRenderer->SetEnabled(shown);
}

}  // namespace

// Gathers what the draw reads. A service that is not found leaves its part empty, so the draw can
// still run. The functions hold plain pointers to the scene's components, so use the result at
// once and do not store it.
RewardDrawSources RaveReviewsHandler::DrawSources() const {
    RewardDrawSources sources;
    if (const auto* orders = FindOne<NormalOrderHandler>())
        for (const CoreGame::OrderSystem::OrderPtr& order : orders->GetOrdersFromDifficulty(0, 100))
            if (order)
                sources.orders.push_back({order->OrderId(), order->orderData.GetOrderDifficulty(), order->OrderState(),
                                          order->GetNotReadyItems()});
    const auto* catalogue = FindOne<CoreGame::BoardItemDataHandler>();
    // An item without a known chain gives an empty string.
    sources.chainOf = [catalogue](const std::string& itemId) {
        std::string chain;
        if (catalogue) catalogue->TryGetCategoryIdByItemId(itemId, chain);
        return chain;
    };
    // Gives no item when the catalogue is missing, the chain is unknown or the chain has no item
    // of that level.
    sources.itemAt = [catalogue](const std::string& chainId, std::int32_t level) -> std::optional<std::string> {
        Engine::Ref<CoreGame::CategoryDataSO> chain;
        std::string itemId;
        if (!catalogue || !catalogue->TryGetCategoryDataSO(chainId, chain) || !chain ||
            !chain->TryGetItemIdByLevel(level, itemId))
            return std::nullopt;
        return itemId;
    };
    const auto* levels = FindOne<CoreGame::CoreLevelManager>();
    sources.upcomingLevelItems = [levels](std::int32_t offset) {
        std::vector<std::string> items;
        if (!levels) return items;
        for (const CoreGame::OrderData& order : levels->GetUpcomingLevelOrders(offset))
            for (const KestrunFramework::ComponentId& id : order.itemIds) items.push_back(id.stringId);
        return items;
    };
    if (raveReviewsDataSO)
        for (const KestrunFramework::ComponentId& id : raveReviewsDataSO->defaultRewardItemIds)
            sources.defaultRewardItemIds.push_back(id.stringId);
    return sources;
}

// Draws anew on each call, so a list fetched earlier need not match what the claim hands out.
// Without the asset or round data the list is empty.
std::vector<std::string> RaveReviewsHandler::GetRewardForCurrentRound() const {
    if (!raveReviewsDataSO || !round_) return {};
    return SelectDynamicRewardItems(*round_, raveReviewsDataSO->raveReviewsRewardConfig, DrawSources(), Random());
}

void RaveReviewsHandler::GiveSmileyReward() {
    if (!record_) return;
    // Drawn first, because OnSmileyRewardCollected below clears the orders' smileys and moves on
    // to the next round's data.
    const std::vector<std::string> itemIds = GetRewardForCurrentRound();
    Engine::Log::Info("/////////////////////Reward Items/////////////////////");
    for (std::size_t i = 0; i < itemIds.size(); ++i)
        Engine::Log::Info("rewardItemIds[" + std::to_string(i) + "]: " + itemIds[i]);
    Engine::Log::Info(std::string(52, '/'));

    auto* board = FindOne<CoreGame::BoardManager>();
    const auto* catalogue = FindOne<CoreGame::BoardItemDataHandler>();
    std::vector<Engine::Ref<BaseItem>> placed;
    std::vector<std::string> granted;
    for (const std::string& itemId : itemIds) {
        BaseItem* item = nullptr;
        // Every way of failing to place an item leads to the granted list, so no drawn item is
        // lost. With five items and two free cells, two are placed and three granted.
        if (!board || !board->TrySpawnItemToEmptyCellWithoutAnimation(itemId, item) || !item) {
            granted.push_back(itemId);
            continue;
        }
        std::string chain;
        // The spawn is reported for simple items whose chain is known and is not a source chain.
        if (item->ItemType() == CoreGame::ItemType::Simple && catalogue &&
            catalogue->TryGetCategoryIdByItemId(itemId, chain) && !catalogue->IsSourceChainCategory(chain))
            if (auto* analytics = FindOne<CoreGame::IItemAnalyticsHandler>()) analytics->OnItemSpawn(itemId);
        // The item already occupies its cell; it stays unseen until PlayRewardAnimation shows it
        // as it sets off.
        SetShown(item, false);
        if (feedbackParticle)
            if (Engine::GameObject* effect = Engine::Instantiate(feedbackParticle, item->transform()->position(),
                                                                 Engine::Quaternion::identity(), transform()))
                effects_.emplace_back(effect);
        placed.emplace_back(item);
    }
    if (!granted.empty()) {
        // Granted here and not when the flight ends, so the reward does not depend on the
        // animation finishing.
        if (auto* store = Require<Persistence::RewardDataManager>())
            for (const std::string& itemId : granted)
                store->AddRewardValue(itemId, 1, true, Persistence::CurrencyEarnType::FreeEarn, 0);
    }
    // Ends and saves the round before the arrival plays. Leaving during the animation therefore
    // does not bring the finished round back.
    OnSmileyRewardCollected();
    // Input stays blocked until OnRewardAnimationEnd unblocks it.
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->BlockInput();
    StartCoroutine(PlayRewardAnimation(std::move(placed), std::move(granted)));
}

void RaveReviewsHandler::OnSmileyRewardCollected() {
    if (!record_) return;
    // Reported before the completed count goes up and the record is reset.
    if (auto* analytics = FindOne<RaveReviewsAnalyticsHandler>()) analytics->Smiley_Round_Complete(CurrentLevel());
    record_->currentCollectedsmileyCount = 0;
    record_->orderSmileyDataList.clear();
    record_->raveReviewsCompletedCount += 1;
    // The payer group is read again at each round end, so a player who has changed group gets the
    // other block from the next round on.
    record_->isPayingUser = IsPayingUser();
    ApplyConfig(record_->isPayingUser);
    TakeRoundData();
    // Asked after ApplyConfig, since the block just applied may switch the feature off or move its
    // unlock.
    if (IsRaveReviewEnabled() && IsRaveReviewsUnlocked()) {
        GiveSmileyToAllCurrentOrders();
        SaveData();
        return;
    }
    // The running flag exists both here and in the record; both are cleared so that the saved
    // state agrees with the live one.
    isEventRunningRightNow_ = false;
    record_->isEventRunning = false;
    record_->lastSmileyGeneratedLevel = 0;
    SaveData();
}

// The lists are taken by value because the coroutine goes on after GiveSmileyReward has returned.
// Three placed and two granted items take 3 × 0.2 + 2 × 0.15 + 1 = 1.9 seconds of waiting before
// the end step.
Engine::Routine RaveReviewsHandler::PlayRewardAnimation(std::vector<Engine::Ref<BaseItem>> placed,
                                                        std::vector<std::string> granted) {
    // Checked after every wait, before any member is touched, as the handler may be destroyed in
    // between.
    Engine::Ref<RaveReviewsHandler> alive(this);
    RaveReviewButton* button = Button();
    // Items start from the board button, or from the handler's own place when there is no button.
    Engine::Ref<Engine::Transform> start(button ? button->transform() : transform());
    for (const Engine::Ref<BaseItem>& item : placed) {
        // An item may vanish during the waits; its gap is still kept.
        if (item) {
            SetShown(item.get(), true);
            if (auto* board = FindOne<CoreGame::BoardManager>())
                board->AnimateExistingItemToItsCell(item.get(), start.get());
        }
        co_await Engine::WaitForSeconds(kPlacedItemGap);
        if (!alive) co_return;
    }
    for (const std::string& itemId : granted) {
        if (auto* flights = FindOne<UI::IRewardFlights>(); flights && start)
            flights->PlayCharacterRewardCollectionAnimation(itemId, start.get(), {});
        co_await Engine::WaitForSeconds(kGrantedItemGap);
        if (!alive) co_return;
    }
    co_await Engine::WaitForSeconds(kRewardAnimationTail);
    if (!alive) co_return;
    OnRewardAnimationEnd();
}

void RaveReviewsHandler::OnRewardAnimationEnd() {
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->UnblockInput();
    DestroyEffects();
    // The round's end may have switched the feature off. Popups are then released and the button
    // hidden, as no smileys will fly.
    if (!IsRaveReviewEnabled() || !IsRaveReviewsUnlocked()) {
        if (auto* popups = FindOne<CoreGame::IAutoPopupHandler>()) popups->SetCanShowAutoOpenPopup(true);
        if (RaveReviewButton* button = Button()) button->HideButton();
        return;
    }
    if (RaveReviewButton* button = Button()) button->SetProgress();
    std::vector<Engine::Ref<Engine::Transform>> targets;
    // Keeps the places whose orders carry smileys in the new round's record.
    if (const auto* strip = FindOne<CoreGame::IGameOrderView>())
        for (const CoreGame::IGameOrderView::SmileyRewardPlace& place : strip->GetSmileyRewardPlaces())
            if (IsThisOrderContainSmiley(place.orderId)) targets.emplace_back(place.smiley);
    auto* grading = FindOne<RaveReviewGradingView>();
    if (grading && !targets.empty()) {
        // Returns without releasing the popups, which stay held while the smileys fly.
        grading->PlaySequentialAnimation(std::move(targets));
        return;
    }
    // No smiley to fly (no open order took one): nothing holds the popups any longer.
    if (auto* popups = FindOne<CoreGame::IAutoPopupHandler>()) popups->SetCanShowAutoOpenPopup(true);
}

void RaveReviewsHandler::DestroyEffects() {
    // An effect may already be gone, so each reference is tested; clearing the list leaves it
    // empty for the next reward.
    for (const Engine::Ref<Engine::GameObject>& effect : effects_)
        if (effect) Engine::Destroy(effect.get());
    effects_.clear();
}

}  // namespace Orvyn::Feature::RaveReviews
