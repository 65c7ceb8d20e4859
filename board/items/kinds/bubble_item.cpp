/*
 * Runs a bubble from spawn or load to its burst. Init and LoadItem fill record_ and start a
 * one-second countdown; when that ends Expire takes over, while a payment, a watched advert or the
 * tutorial's free button leads to OnPurchaseItem. Both endings set opening_, which bars a second
 * ending, let DropItem put the successor into the cell and save, then play an animation after
 * which FinishExpiry or FinishPurchase hands the cell over. The time left is recomputed from
 * record_.startTime after a pause, so time spent hidden or out of focus still counts.
 */
#include "board/items/kinds/bubble_item.h"

#include <algorithm>

#include "board/animation/core_item_merging_animation.h"
#include "board/bubbles/bubble_ad_controller.h"
#include "board/generators/i_tutorial_stop.h"
#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/grid/item_handler.h"
#include "board/guidance/clock_template.h"
#include "board/guidance/item_info_view.h"
#include "board/guidance/timer.h"
#include "board/items/common_analytics_constants.h"
#include "board/items/data/i_tutorial_running_check.h"
#include "board/items/i_item_frame_handler.h"
#include "board/items/item_clock.h"
#include "board/items/kinds/i_bubble_services.h"
#include "board/items/kinds/i_item_analytics_handler.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "contracts/seams/popup_seams.h"
#include "contracts/shop/i_shop_view.h"
#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/tasks/task_engine.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/guards/buffering_screen.h"
#include "ui/views/i_nudge_handler.h"

namespace Orvyn::CoreGame {

namespace {

constexpr const char* kBubbleSprite = "board/bubble";
constexpr const char* kAdIconSprite = "board/bubble_ad";
constexpr Tutorials::TutorialType kBubbleBlast = Tutorials::TutorialType::BubbleBlast;

}  // namespace

// Sorting orders are set relative to the item's own renderer: with the item at 10 the film gets 9
// and the advert icon 11. Without a renderer both keep their default order.
void BubbleItem::BuildTemplate(Engine::GameObject& root, BubbleItem& item) {
    // The film of the bubble lies behind the item it holds.
    Engine::GameObject* film = Engine::GameObject::Create("Bubble", root.transform());
    film->transform()->SetLocalScale({1.15f, 1.15f, 1.0f});
    auto* filmRenderer = film->AddComponent<Engine::SpriteRenderer>();
    filmRenderer->SetSprite(Engine::Sprites::Get(kBubbleSprite).get());
    if (item.spriteRenderer) filmRenderer->SetSortingOrder(item.spriteRenderer->sortingOrder() - 1);
    item.adIcon = Engine::GameObject::Create("AdIcon", root.transform());
    item.adIcon->transform()->SetLocalPosition({-0.32f, 0.32f, 0});
    item.adIcon->transform()->SetLocalScale({0.4f, 0.4f, 1});
    auto* adRenderer = item.adIcon->AddComponent<Engine::SpriteRenderer>();
    adRenderer->SetSprite(Engine::Sprites::Get(kAdIconSprite).get());
    if (item.spriteRenderer) adRenderer->SetSortingOrder(item.spriteRenderer->sortingOrder() + 1);
    item.adIcon->SetActive(false);
    item._timer = ClockTemplate::Add(&root);
    item.itemCollider = root.GetComponent<Engine::Collider2D>();
}

// ---- Set-up ----

void BubbleItem::SetUp(Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    asset_ = asset;
    const auto* registry = ml() ? FindOne<ItemHandler>() : nullptr;
    // Rolled once per set-up and kept, so that repeated calls of CanAdShow agree on the chance
    // part. Without a registry or an asset the roll counts as failed.
    adRollPassed_ = registry && asset_ && registry->CheckForBubbleAdChance(*asset_);
    setUp_ = true;
}

void BubbleItem::Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    SetUp(asset);
    record_ = Persistence::BubbleItemPlayerData{};
    record_.itemId = AssetItemId();
    record_.startTime = ItemClock::Now();
    // Needs the roll made by SetUp. The answer is stored in the record, and LoadItem takes it from
    // there, so a reload doesn't decide the offer anew.
    record_.canShowAd = CanAdShow();
    if (_timer) _timer->ShowTimer();
    StartCountdown(asset_ ? asset_->bubbleData.destoryTime : 0.0f);
    SetSprite();
    JoinRegistries();
    if (!ml()) return;
    const std::string typeName = ItemTypeName(asset_ ? asset_->itemType : ItemType::None);
    auto* analytics = FindOne<IBubbleAnalytics>();
    if (analytics) analytics->Bubble_Spawned(typeName, ItemId());
    const auto* tutorials = FindOne<ITutorialManager>();
    // A missing tutorial manager counts as a finished tutorial. The gem and advert spawn events
    // are sent only in this branch, so a tutorial bubble isn't reported as an offer.
    if (!tutorials || tutorials->IsTutorialCompleted(kBubbleBlast)) {
        if (analytics) {
            analytics->BubbleItemSpawnWithGem(Level());
            if (record_.canShowAd) analytics->BubbleItemSpawnWithAd(Level());
        }
    } else {
        StartTutorialRoutine();
    }
}

void BubbleItem::LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    SetUp(asset);
    record_ = ReadItemRecord<Persistence::BubbleItemPlayerData>(data, AssetItemId(), "BubbleItem");
    if (_timer) _timer->ShowTimer();
    // Time passes while the game is closed: a bubble whose time ran out meanwhile expires now.
    const std::int32_t left = SecondsLeftFromStart();
    StartCountdown(static_cast<float>(left));
    if (IsSelected())
        if (auto* bar = FindOne<ItemInfoView>()) bar->StartTimerForActionText(left);
    SetSprite();
    JoinRegistries();
    if (left > 0) StartTutorialRoutine();
}

// With a lifetime of 60 and a start 45 seconds ago this gives 15; after 100 seconds it gives -40,
// which Countdown treats as already over. If the start lies 10 seconds ahead, 70 is cut back to
// 60. The cast drops any fraction of the lifetime.
std::int32_t BubbleItem::SecondsLeftFromStart() const {
    const auto lifetime = static_cast<std::int32_t>(asset_ ? asset_->bubbleData.destoryTime : 0.0f);
    // A start stamped ahead of the clock (the clock was set back) must not lengthen the life.
    return std::min(lifetime, lifetime - ItemClock::SecondsSince(record_.startTime));
}

void BubbleItem::SetSprite() {
    if (adIcon) adIcon->SetActive(record_.canShowAd && !opening_);
    RecordedCoreItem::SetSprite();
}

bool BubbleItem::CanAdShow() const {
    if (!adRollPassed_ || !ml()) return false;
    const auto* adverts = FindOne<IBubbleAdverts>();
    auto* controller = FindOne<BubbleAdController>();
    return adverts && adverts->IsRewardedAdAvailable() && controller && controller->IsEligibleForTier(Level());
}

// ---- Info bar and touches ----

void BubbleItem::SetInfoView() {
    RecordedCoreItem::SetInfoView();
    auto* bar = ml() ? FindOne<ItemInfoView>() : nullptr;
    if (!bar || adCompleted_ || opening_) return;
    const auto* registry = FindOne<ItemHandler>();
    if (auto price = registry ? registry->GetBubbleUnlockCostByTier(Level()) : std::nullopt)
        bar->SetUnlockButton(*price, Engine::BindTo(this, [this] { UnlockBubble(); }));
    // An expired bubble that is still selected keeps its unlock button, since it waits for
    // deselection before bursting, but gets neither the advert button nor the clock.
    if (remaining_ > 0) {
        if (record_.canShowAd) bar->SetAdButton(Engine::BindTo(this, [this] { AdButtonClick(); }));
        bar->StartTimerForActionText(static_cast<std::int32_t>(remaining_));
    }
    bar->SetDescription(kDescriptionStart + (asset_ ? asset_->itemName : std::string()) + kDescriptionEnd);
    bar->PlayAdButtonHighlightAnimation();
}

void BubbleItem::OnPointerSecondClick() {
    if (auto* bar = ml() ? FindOne<ItemInfoView>() : nullptr) bar->PlayUnlockButtonHighlightAnimation();
}

void BubbleItem::OnWrongDrop() { ReturnAfterWrongDrop(); }

void BubbleItem::SwitchBarButtonsOff() {
    // Only while the bar describes this bubble: the buttons of an item selected since are not
    // the bubble's to take away.
    auto* bar = ml() ? FindOne<ItemInfoView>() : nullptr;
    if (!bar || bar->SelectedItem() != this) return;
    bar->ActiveUnlockButton(false);
    bar->ActiveAdButton(false);
}

// ---- Countdown ----

void BubbleItem::StartCountdown(float seconds) {
    // Guards against two countdowns ticking the same remaining_, as Init, LoadItem, OnEnable and a
    // focus gain may all ask for one.
    if (countdown_.IsRunning() || opening_) return;
    if (_timer) _timer->SetImageTransition(asset_ ? asset_->bubbleData.destoryTime : 0.0f, seconds);
    countdown_ = StartCoroutine(Countdown(seconds));
}

void BubbleItem::StopCountdown() {
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
}

// Ticks in steps of one second and shows the share of the lifetime left: 15 seconds out of 60
// start at 0.25. A fractional start is in effect rounded up, as 2.5 goes to 1.5, 0.5 and -0.5,
// which takes three waits. Zero or less skips the ticking.
Engine::Routine BubbleItem::Countdown(float seconds) {
    remaining_ = seconds;
    const float lifetime = asset_ && asset_->bubbleData.destoryTime > 0 ? asset_->bubbleData.destoryTime : 1.0f;
    while (remaining_ > 0) {
        if (_timer) _timer->UpdateValue(remaining_ / lifetime);
        co_await Engine::WaitForSeconds(1.0f);
        remaining_ -= 1.0f;
        if (adIcon) adIcon->SetActive(record_.canShowAd);
    }
    // A selected bubble waits for the player to look elsewhere before it bursts.
    bool wasSelected = false;
    while (IsSelected()) {
        wasSelected = true;
        co_await Engine::WaitForSeconds(0.1f);
    }
    if (wasSelected) SwitchBarButtonsOff();
    // The handle is still set during these two frames, so a purchase, a loss of focus or a disable
    // in between can still stop the routine before OnTimerOver.
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    // Cleared before the ending, because Expire calls StopCountdown, which would otherwise stop
    // the very routine that is running it.
    countdown_ = {};
    OnTimerOver();
}

// Restarts only after an earlier OnDisable. The seconds come from the start time rather than from
// remaining_, so a bubble hidden for 20 seconds comes back with 20 fewer.
void BubbleItem::OnEnable() {
    if (!setUp_ || !isHidden_) return;
    isHidden_ = false;
    StartCountdown(static_cast<float>(SecondsLeftFromStart()));
}

void BubbleItem::OnDisable() {
    if (!setUp_) return;
    isHidden_ = true;
    StopCountdown();
}

void BubbleItem::OnApplicationFocus(bool focused) {
    if (!setUp_) return;
    if (!focused) {
        focusLost_ = true;
        StopCountdown();
        return;
    }
    if (!focusLost_) return;
    focusLost_ = false;
    // Once the advert has been watched the bubble is already being claimed, so the next return of
    // focus only uses up the flag and starts no countdown.
    if (adCompleted_) {
        adCompleted_ = false;
        return;
    }
    StartCountdown(static_cast<float>(SecondsLeftFromStart()));
}

// ---- Ending ----

void BubbleItem::OnTimerOver() { Expire(false); }

// Ends the bubble early with the same result as a timeout, but asks for the tutorial to stop even
// when it isn't reported as running.
void BubbleItem::OnBubblePop() { Expire(true); }

void BubbleItem::Expire(bool alwaysStopTutorial) {
    // A bubble already bursting has chosen what it leaves.
    if (opening_) return;
    // Set before the rest, so that nothing called from here can start a countdown, a purchase or a
    // second expiry.
    opening_ = true;
    StopCountdown();
    if (ml()) {
        const auto* running = FindOne<ITutorialRunningCheck>();
        if (auto* stop = FindOne<ITutorialStop>();
            stop && (alwaysStopTutorial || (running && running->IsTutorialRunning(kBubbleBlast))))
            stop->StopTutorialForcefully(kBubbleBlast);
    }
    if (_timer) _timer->ForceStopTimer();
    if (adIcon) adIcon->SetActive(false);
    // An empty id or ItemID_None makes DropItem return without a successor; FinishExpiry then
    // empties the cell.
    DropItem(asset_ ? asset_->bubbleData.dropItemId.stringId : std::string(ItemIDConstants::ItemID_None));
    opening_routine_ = StartCoroutine(PlayItemOpenAnimation(_timerAnimationName, false));
    if (auto* nudge = ml() ? FindOne<UI::INudgeHandler>() : nullptr) nudge->DeActivateNudgeForceFully();
}

// Creates the successor in the bubble's cell, saves, then puts the bubble back for its animation
// and keeps the successor inactive. droppedItem_ carries it to the finishing step and stays null
// when an early return is taken.
void BubbleItem::DropItem(const std::string& itemId) {
    if (itemId.empty() || itemId == ItemIDConstants::ItemID_None || !ml()) return;
    Cell* cell = MyBoardCell();
    auto* board = FindOne<BoardManager>();
    if (!cell || !board) return;
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    if (auto* items = FindOne<IItemAnalyticsHandler>();
        items && asset_ && !(catalogue && catalogue->IsSourceChainCategory(asset_->categoryId.stringId)))
        items->OnItemSpawn(itemId);
    board->GenerateItemAtCellWithoutAnimation(itemId, cell);
    BaseItem* dropped = cell->BaseItem();
    // If the cell still holds the bubble, nothing was generated, and the bubble must not be
    // treated as its own successor.
    if (dropped == this) dropped = nullptr;
    droppedItem_ = dropped;
    // Saved now, so a game closed during the burst finds the item in the cell.
    if (auto* saved = FindOne<BoardManager>()) saved->SaveBoard();
    cell->SetItem(this);
    if (dropped) dropped->gameObject()->SetActive(false);
}

// The state name is taken by value, so the coroutine keeps its own copy while suspended. The
// finish follows a fixed wait of _animationWaitTime, not the end of the animation, so a longer
// clip would be cut short when the bubble is destroyed.
Engine::Routine BubbleItem::PlayItemOpenAnimation(std::string stateName, bool purchased) {
    if (itemCollider) itemCollider->SetEnabled(false);
    if (animator) animator->Play(stateName);
    co_await Engine::WaitForSeconds(_animationWaitTime);
    if (purchased)
        FinishPurchase();
    else
        FinishExpiry();
}

void BubbleItem::FinishExpiry() {
    Cell* cell = MyBoardCell();
    BaseItem* dropped = droppedItem_.get();
    if (!dropped) {
        auto* frame = ml() ? FindOne<IItemFrameHandler>() : nullptr;
        ResetCell();
        DestroyItem();
        if (frame) frame->ResetSelectedFrame();
        if (auto* saved = ml() ? FindOne<BoardManager>() : nullptr) saved->SaveBoard();
        return;
    }
    const bool selected = IsSelected();
    if (cell) cell->SetItem(dropped);
    dropped->SetPosition();
    dropped->gameObject()->SetActive(true);
    if (selected)
        if (auto* frame = FindOne<IItemFrameHandler>()) frame->SetSelectedFrame(dropped);
    // The cell now belongs to the successor, so the bubble lets go of it before being destroyed.
    // This path makes no save of its own, as DropItem saved the board with the successor in place.
    AssignCell(nullptr);
    DestroyItem();
}

// Reached from a currency payment, a watched advert and the tutorial's free button. It takes no
// payment itself, so callers settle that first; opening_ makes a second call do nothing.
void BubbleItem::OnPurchaseItem() {
    if (opening_ || !ml()) return;
    opening_ = true;
    Cell* cell = MyBoardCell();
    if (auto* effects = FindOne<CoreItemMergingAnimation>(); effects && cell)
        effects->PlayBubbleBurstEffect(cell->transform());
    DropItem(AssetItemId());
    if (_timer) _timer->ForceStopTimer();
    if (adIcon) adIcon->SetActive(false);
    SwitchBarButtonsOff();
    StopCountdown();
    opening_routine_ = StartCoroutine(PlayItemOpenAnimation(_purchaseAnimationName, true));
    if (Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance()) {
        Foundation::BubbleBurstTrigger trigger;
        trigger.value = 1;
        trigger.itemLevel = Level();
        tasks->InvokeAction(Foundation::TaskID::BurstBubbles, trigger);
    }
}

void BubbleItem::FinishPurchase() {
    Cell* cell = MyBoardCell();
    BaseItem* copy = droppedItem_.get();
    const bool selected = IsSelected();
    if (copy) {
        if (cell) cell->SetItem(copy);
        copy->SetPosition();
        copy->gameObject()->SetActive(true);
        if (selected)
            if (auto* frame = FindOne<IItemFrameHandler>()) frame->SetSelectedFrame(copy);
        AssignCell(nullptr);
    }
    DestroyItem();
    if (auto* orders = FindOne<IGameOrderHandler>()) orders->OnServableItemUpdate();
}

// ---- Buying ----

void BubbleItem::UnlockBubble() {
    if (opening_ || !ml()) return;
    auto* registry = FindOne<ItemHandler>();
    std::optional<Foundation::RewardData> price = registry ? registry->GetBubbleUnlockCostByTier(Level()) : std::nullopt;
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (!price || !rewards) return;
    // A copy for the callback, which captures it by value because the local price is gone once
    // this method returns.
    const Foundation::RewardData paid = *price;
    rewards->SubtractRewardValue(paid.rewardId.stringId, paid.quantity, true,
                                 Engine::BindTo(this, [this, paid](bool ok) { OnPurchaseCurrency(ok, paid); }));
}

// Receives the result of the charge started by UnlockBubble. A refused one opens the shop and
// leaves the bubble and its countdown as they were.
void BubbleItem::OnPurchaseCurrency(bool paid, const Foundation::RewardData& price) {
    if (!paid) {
        if (auto* shop = FindOne<IShopView>()) shop->TriggerShopOpenEvent(kShopLocation);
        return;
    }
    // Bought twice in one frame (a double tap), the second payment would buy nothing.
    if (opening_) return;
    const std::string typeName = ItemTypeName(asset_ ? asset_->itemType : ItemType::None);
    const std::string itemId = ItemId();
    auto* analytics = FindOne<IBubbleAnalytics>();
    if (analytics) {
        analytics->BubbleItemClaimWithGem(Level());
        analytics->Bubble_Claimed(price.rewardId.stringId, typeName, itemId);
    }
    OnPurchaseItem();
    if (auto* registry = FindOne<ItemHandler>()) registry->UpdatedBubbleBlastCount();
    if (analytics) analytics->Bubble_Gem_Spent(typeName, itemId);
    if (auto* sink = FindOne<Foundation::AnalyticsManager>())
        sink->ResourceEvent_Sink(price, CommonAnalyticsConstants::ResourceEventItemType::CORE, kSinkItemId);
}

// The buffering screen goes up before the checks. It comes down through hide, when the advert
// service is missing or calls it, or through OnAdCompleted.
void BubbleItem::AdButtonClick() {
    if (opening_ || !ml()) return;
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->ShowView();
    auto show = Engine::BindTo(this, [this] {
        auto* adverts = FindOne<IBubbleAdverts>();
        auto hide = Engine::BindTo(this, [this] {
            if (auto* screen = FindOne<UI::BufferingScreen>()) screen->HideView();
        });
        if (!adverts) {
            hide();
            return;
        }
        adverts->ShowRewardAd(Engine::BindTo(this, [this] { OnAdCompleted(); }), hide);
    });
    if (auto* internet = FindOne<Persistence::InternetChecker>())
        internet->IsInternetAvailable(show);
    else
        show();
}

void BubbleItem::OnAdCompleted() {
    if (auto* screen = FindOne<UI::BufferingScreen>()) screen->HideView();
    if (opening_) return;
    if (auto* analytics = FindOne<IBubbleAnalytics>()) analytics->BubbleItemClaimWithAd(Level());
    if (auto* effects = FindOne<CoreItemMergingAnimation>())
        effects->PlayBubbleBurstIndicationEffect(transform()->position());
    if (auto* controller = FindOne<BubbleAdController>()) controller->OnBubbleAdWatched();
    remaining_ = 0;
    // Tells OnApplicationFocus not to resume the countdown when the player comes back from the
    // advert.
    adCompleted_ = true;
    if (auto* analytics = FindOne<IBubbleAnalytics>())
        analytics->Bubble_Claimed(kAdPurchaseType, ItemTypeName(asset_ ? asset_->itemType : ItemType::None), ItemId());
    OnPurchaseItem();
}

// ---- First bubble ----

void BubbleItem::StartTutorialRoutine() {
    if (!ml()) return;
    StartCoroutine(TutorialRoutine());
}

Engine::Routine BubbleItem::TutorialRoutine() {
    co_await Engine::NextFrame{};
    // The bubble may have begun to burst during the wait of one frame; a free unlock offered then
    // would do nothing.
    if (opening_) co_return;
    if (auto* bar = FindOne<ItemInfoView>()) bar->SetTutorialFreeUnlockButton(Engine::BindTo(this, [this] {
        OnPurchaseItem();
    }));
    if (auto* tutorials = FindOne<ITutorialManager>()) tutorials->ActiveTutorial(kBubbleBlast);
    if (auto* popups = FindOne<IAutoPopupHandler>()) popups->SetCanShowAutoOpenPopup(true);
}

}  // namespace Orvyn::CoreGame
