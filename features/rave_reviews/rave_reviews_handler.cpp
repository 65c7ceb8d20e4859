/*
 * Runs the rave reviews round: it hands smileys to orders, collects them when those orders are
 * served, and keeps the saved record in step. Init and OnCoreGamePlayStart apply the configuration
 * or check the unlock, load the record once and attach smileys to the current orders. Serving an
 * order moves its smileys from the order list to the collected count, and OnSmileyLanded then
 * brings the button up to date. record_ is the working copy that SaveData writes to the data
 * manager, and round_ is a copy of the current round's entry. Until LoadData has run both are
 * empty, and the queries answer 0 or false.
 */
#include "features/rave_reviews/rave_reviews_handler.h"

#include <algorithm>
#include <utility>

#include "content/orders/normal_order_handler.h"
#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/analytics_services.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/log.h"
#include "features/rave_reviews/rave_reviews_analytics_handler.h"
#include "features/rave_reviews/rave_reviews_data_manager.h"
#include "features/rave_reviews/rave_reviews_remote_config.h"
#include "features/rave_reviews/views/rave_review_button.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/time_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::RaveReviews {

namespace {

constexpr const char* kLog = "[RaveReviewsHandler] ";
using CoreGame::OrderSystem::NormalOrderHandler;

}  // namespace

// The two start-up steps run at the places the fan-out order gives them, not at once.
void RaveReviewsHandler::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kRaveReviewsHandlerInit,
                                 [this](const CoreGame::FanOutContext&) { Init(); });
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kRaveReviewsHandlerOnCoreGamePlayStart,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayStart(); });
    // Only the level's own orders carry smileys; heard before the order's analytics record,
    // which subscribes at its start.
    if (auto* levels = FindOne<CoreGame::ICoreLevelManager>())
        levels->onServed.Add(this, [this](const CoreGame::ServeEvent& served) {
            if (served.kind == CoreGame::ServeKind::Normal) OnOrderServed(served.orderId);
        });
}

// ---- Collaborators ----

RaveReviewButton* RaveReviewsHandler::Button() const { return FindOne<RaveReviewButton>(); }

// Without an analytics data handler the player counts as not paying.
bool RaveReviewsHandler::IsPayingUser() const {
    const auto* analytics = FindOne<CoreGame::IAnalyticsDataHandler>();
    return analytics && analytics->GetTotalIAPCount() > 0;
}

std::int32_t RaveReviewsHandler::CurrentLevel() const {
    const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
    return level ? level->CurrentCoreGameLevel() : 0;
}

bool RaveReviewsHandler::IsInCoreGame() const {
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    return mode && mode->IsInCoreGame();
}

// ---- Queries ----

bool RaveReviewsHandler::IsRaveReviewEnabled() const { return raveReviewsDataSO && raveReviewsDataSO->isEnable; }

// Level and day must both be reached. Without a time handler the day is 0, so a feature with a
// later unlock day stays locked.
bool RaveReviewsHandler::IsRaveReviewsUnlocked() const {
    if (!raveReviewsDataSO) return false;
    const auto* time = FindOne<Foundation::TimeHandler>();
    const std::int32_t day = time ? time->CalendarDayCount : 0;
    return CurrentLevel() >= raveReviewsDataSO->unlockAtLevel && day >= raveReviewsDataSO->unlockAtDay;
}

std::int32_t RaveReviewsHandler::RaveReviewsCompletedCount() const {
    return record_ ? record_->raveReviewsCompletedCount : 0;
}

std::int32_t RaveReviewsHandler::CurrentCollectedReviewsCount() const {
    return record_ ? record_->currentCollectedsmileyCount : 0;
}

std::int32_t RaveReviewsHandler::GetTotalRequiredSmileyCount() const {
    return round_ ? round_->requiredSmileyCount : 0;
}

bool RaveReviewsHandler::IsSmileyCompleted() const {
    return record_ && CurrentCollectedReviewsCount() >= GetTotalRequiredSmileyCount();
}

// Smileys still to be handed out: those collected and those already waiting on orders both count
// as given. With 10 required, 4 collected and orders holding 2 and 1, 3 remain. The result is not
// clamped and goes below 0 when more were given than the round needs.
std::int32_t RaveReviewsHandler::GetRequiredSmileyCount() const {
    std::int32_t remaining = GetTotalRequiredSmileyCount();
    if (!record_) return remaining;
    remaining -= record_->currentCollectedsmileyCount;
    for (const OrderSmileyData& entry : record_->orderSmileyDataList) remaining -= entry.smileyCount;
    return remaining;
}

bool RaveReviewsHandler::IsThisOrderContainSmiley(const std::string& orderId) const {
    if (!record_) return false;
    return std::any_of(record_->orderSmileyDataList.begin(), record_->orderSmileyDataList.end(),
                       [&](const OrderSmileyData& entry) { return entry.orderId == orderId; });
}

// Returns the first match, which is the only one among entries added here, since AddSmileyToOrder
// refuses a second entry for an order.
std::int32_t RaveReviewsHandler::GetSmileyCountFromOrderId(const std::string& orderId) const {
    if (!record_) return 0;
    for (const OrderSmileyData& entry : record_->orderSmileyDataList)
        if (entry.orderId == orderId) return entry.smileyCount;
    return 0;
}

std::int32_t RaveReviewsHandler::SmileyCountForOrder(const std::string& orderId) const {
    return IsThisOrderContainSmiley(orderId) ? GetSmileyCountFromOrderId(orderId) : 0;
}

void RaveReviewsHandler::RegisterOnSmileyAssignedToOrder(
    const void* key, std::function<void(const std::string&, std::int32_t)> onAssigned) {
    // One listener per key: registering again under the same key replaces the earlier one.
    onSmileyAssigned_[key] = std::move(onAssigned);
}

void RaveReviewsHandler::UnRegisterOnSmileyAssignedToOrder(const void* key) { onSmileyAssigned_.erase(key); }

Engine::Transform* RaveReviewsHandler::SmileyTarget() const {
    RaveReviewButton* button = Button();
    // No target while the button is hidden, so callers must be ready for null.
    return button && button->gameObject()->activeInHierarchy() ? button->SmileyTarget() : nullptr;
}

// The record already holds these smileys since the order was served; only the display catches up
// here.
void RaveReviewsHandler::OnSmileyLanded() {
    if (RaveReviewButton* button = Button()) button->SetProgress();
    EvaluateAndShowProgressTooltip();
}

// ---- Start-up ----

void RaveReviewsHandler::ApplyConfig(bool isPayingUser) {
    if (auto* config = FindOne<CoreGame::RemoteConfig::RaveReviewsRemoteConfig>()) config->SetDataToSO(isPayingUser);
}

void RaveReviewsHandler::SetConfigToSO() {
    // The working record wins over the stored one; on the first Init there is none yet, so the
    // store is asked.
    const std::optional<RaveReviewsSavedData> stored = record_ ? record_ : SavedData();
    if (stored && stored->isEventRunning) {
        // The group is frozen while the feature runs, unless its block has been switched off.
        ApplyConfig(stored->isPayingUser);
        if (!IsRaveReviewEnabled()) ApplyConfig(!stored->isPayingUser);
        return;
    }
    // With no running record the group follows the current purchase count.
    ApplyConfig(IsPayingUser());
}

// Runs at start-up and again on each level change, so each step must bear repeating. The
// configuration goes first because the enabled and unlock checks read the values it writes.
void RaveReviewsHandler::Init() {
    SetConfigToSO();
    if (!IsRaveReviewEnabled() || !IsRaveReviewsUnlocked()) {
        isEventRunningRightNow_ = false;
        return;
    }
    // The record is loaded once per handler, which also keeps the running event name from being
    // added again on later level changes.
    if (!record_) {
        LoadData();
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->AddRunningEventName(kRunningEventName);
    }
    isEventRunningRightNow_ = true;
    // Away from the board no smileys are attached; OnCoreGamePlayStart makes up for it when play
    // begins.
    if (!IsInCoreGame()) return;
    if (RaveReviewButton* button = Button()) button->ShowButton();
    // A level of 0 means the round's first hand-out has not happened yet; any other value leads to
    // the smaller hand-out for a level change.
    if (record_->lastSmileyGeneratedLevel != 0) {
        AssignSmileyOnLevelChange(CurrentLevel());
        return;
    }
    GiveSmileyToAllCurrentOrders();
    // Recorded after the hand-out, so the next Init takes the level-change path instead of
    // starting the round again.
    record_->lastSmileyGeneratedLevel = CurrentLevel();
    SaveData();
}

void RaveReviewsHandler::LoadData() {
    const std::optional<RaveReviewsSavedData> saved = SavedData();
    if (saved) {
        record_ = *saved;
    } else {
        record_ = RaveReviewsSavedData{};
        // The payer group is chosen only for a fresh record; a saved one keeps its group even if
        // the player has bought something since.
        record_->isPayingUser = IsPayingUser();
    }
    // Once saved, this flag makes SetConfigToSO keep to the record's group. Nothing is written
    // here; the next SaveData does that.
    record_->isEventRunning = true;
    TakeRoundData();
}

void RaveReviewsHandler::TakeRoundData() {
    // Cleared first, so a round without an entry has no requirement rather than the previous
    // round's.
    round_.reset();
    if (!raveReviewsDataSO || !record_) return;
    // Rounds count from 1: with 2 completed, round 3 is looked up.
    const std::int32_t round = record_->raveReviewsCompletedCount + 1;
    if (const RaveReviewsRoundWiseData* entry = raveReviewsDataSO->GetRaveReviewsRoundWiseData(round))
        round_ = *entry;
    else
        Engine::Log::Warning(std::string(kLog) + "no round table entry for round " + std::to_string(round));
}

// Looked up anew on each call, so a missing data manager logs an error at every load and save
// while play goes on in memory.
RaveReviewsDataManager* RaveReviewsHandler::Store() const {
    auto* store = FindOne<RaveReviewsDataManager>();
    if (!store)
        Engine::Log::Error("RaveReviewsHandler: no RaveReviewsDataManager in the scene; the smileys are not saved");
    return store;
}

std::optional<RaveReviewsSavedData> RaveReviewsHandler::SavedData() const {
    RaveReviewsDataManager* store = Store();
    return store ? store->GetData() : std::nullopt;
}

void RaveReviewsHandler::SaveData() {
    if (!record_) return;
    if (RaveReviewsDataManager* store = Store()) store->SetData(*record_);
}

void RaveReviewsHandler::OnCoreGamePlayStart() {
    if (!IsRaveReviewEnabled() || !IsRaveReviewsUnlocked()) {
        if (RaveReviewButton* button = Button()) button->HideButton();
        return;
    }
    if (!record_) {
        // Unlocked by the calendar day during the session: no Init has loaded the record yet.
        LoadData();
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->AddRunningEventName(kRunningEventName);
        isEventRunningRightNow_ = true;
    }
    // Entries for orders that are gone are dropped before anything is shown or handed out.
    HandleNotAvailableOrdersFromSmileyList();
    if (RaveReviewButton* button = Button()) button->ShowButton();
    EvaluateAndShowProgressTooltipOnSessionStart();
    // Still 0 when Init ran away from the board or the record was loaded just now.
    if (record_->lastSmileyGeneratedLevel == 0) {
        GiveSmileyToAllCurrentOrders();
        record_->lastSmileyGeneratedLevel = CurrentLevel();
        SaveData();
    }
}

void RaveReviewsHandler::OnLevelChanged(std::int32_t level) {
    (void)level;
    // Init asks the level source rather than using the argument, so that source must already give
    // the new level when this is called.
    Init();
}

// ---- Smileys on orders ----

void RaveReviewsHandler::AddSmileyToOrder(const std::string& orderId, std::int32_t smileyCount) {
    // An order keeps its first count; a second attempt changes nothing and tells no listener.
    if (!record_ || IsThisOrderContainSmiley(orderId)) return;
    record_->orderSmileyDataList.push_back({orderId, smileyCount});
    // Saved before the listeners hear of it, so they see an attachment already in the record.
    SaveData();
    // A copy: a card may stop listening while it hears the attachment.
    const auto listeners = onSmileyAssigned_;
    for (const auto& [key, listener] : listeners)
        if (listener) listener(orderId, smileyCount);
}

std::vector<SmileyOrderFacts> RaveReviewsHandler::CurrentOrderFacts() const {
    std::vector<SmileyOrderFacts> facts;
    const auto* orders = FindOne<NormalOrderHandler>();
    if (!orders) return facts;
    // Null entries are skipped. Each fact notes whether the order already carries smileys, so the
    // assignment can tell the two apart.
    for (const CoreGame::OrderSystem::OrderPtr& order : orders->GetOrdersFromDifficulty(0, 100))
        if (order)
            facts.push_back(
                {order->OrderId(), order->orderData.GetOrderDifficulty(), IsThisOrderContainSmiley(order->OrderId())});
    return facts;
}

void RaveReviewsHandler::GiveSmileyToAllCurrentOrders() {
    if (!raveReviewsDataSO) return;
    // A round start shares out the whole requirement, while a level change shares only what is
    // left. The assignment is worked out once, before the first attachment changes the record.
    for (const OrderSmileyData& attached : RoundStartAssignment(CurrentOrderFacts(), GetTotalRequiredSmileyCount(),
                                                                raveReviewsDataSO->smileyDataForResetRounds))
        AddSmileyToOrder(attached.orderId, attached.smileyCount);
}

void RaveReviewsHandler::AssignSmileyOnLevelChange(std::int32_t level) {
    if (!record_) return;
    // Hands out only when the level has risen: a second call for level 5 after one for level 5
    // adds nothing.
    if (raveReviewsDataSO && record_->lastSmileyGeneratedLevel < level) {
        std::vector<SmileyOrderFacts> facts = CurrentOrderFacts();
        // Easiest orders come first; the stable sort keeps orders of equal difficulty in the order
        // handler's sequence.
        std::stable_sort(facts.begin(), facts.end(), [](const SmileyOrderFacts& a, const SmileyOrderFacts& b) {
            return a.difficulty < b.difficulty;
        });
        for (const OrderSmileyData& attached : LevelChangeAssignment(std::move(facts), GetRequiredSmileyCount(),
                                                                     raveReviewsDataSO->smileyDataForLevelChange))
            AddSmileyToOrder(attached.orderId, attached.smileyCount);
    }
    // Recorded even when no order received a smiley, so the same level is not tried again.
    record_->lastSmileyGeneratedLevel = level;
    SaveData();
}

void RaveReviewsHandler::HandleNotAvailableOrdersFromSmileyList() {
    const auto* orders = FindOne<NormalOrderHandler>();
    if (!record_ || !orders) return;
    auto& list = record_->orderSmileyDataList;
    const std::size_t before = list.size();
    // A dropped entry returns its smileys to the share still to be handed out: losing one with 2
    // raises GetRequiredSmileyCount by 2.
    std::erase_if(list, [&](const OrderSmileyData& entry) { return !orders->IsOrderAvailable(entry.orderId); });
    if (list.size() != before) AssignSmileyOnLevelChange(CurrentLevel());
    SaveData();
}

void RaveReviewsHandler::OnOrderServed(const std::string& orderId) {
    if (!record_ || !IsThisOrderContainSmiley(orderId)) return;
    // Read before the entry is erased, since the count lives only there.
    const std::int32_t smileys = GetSmileyCountFromOrderId(orderId);
    lastProgressAddedSmileyCount_ = smileys;
    // Collected goes up by what the list loses, so the share left to hand out stays the same: 10 -
    // 4 - 3 before and 10 - 7 after both give 3.
    record_->currentCollectedsmileyCount += smileys;
    std::erase_if(record_->orderSmileyDataList, [&](const OrderSmileyData& entry) { return entry.orderId == orderId; });
    // Saved at once, without waiting for OnSmileyLanded, so leaving the game in between does not
    // lose the smileys.
    SaveData();
    if (auto* analytics = FindOne<RaveReviewsAnalyticsHandler>()) analytics->Smiley_Served(smileys);
}

// ---- Tooltips ----

void RaveReviewsHandler::ShowTooltip(const std::optional<std::string>& term) {
    // An empty term means no tooltip is due.
    if (!term || !IsInCoreGame()) return;
    if (RaveReviewButton* button = Button()) button->ShowProgressToolTip(*term);
}

void RaveReviewsHandler::EvaluateAndShowProgressTooltip() {
    if (!IsRaveReviewEnabled() || !IsRaveReviewsUnlocked()) return;
    // The size of the last gain goes along with the totals, so it must be set before this is
    // called, as OnOrderServed and AddSmileyTemp do.
    ShowTooltip(ProgressTooltipAfterServe(CurrentCollectedReviewsCount(), GetTotalRequiredSmileyCount(),
                                          lastProgressAddedSmileyCount_));
}

// Has no enabled or unlock check of its own; OnCoreGamePlayStart makes both before calling it.
void RaveReviewsHandler::EvaluateAndShowProgressTooltipOnSessionStart() {
    ShowTooltip(ProgressTooltipOnSessionStart(CurrentCollectedReviewsCount(), GetTotalRequiredSmileyCount()));
}

// Adds to the collected count directly, with no order and no analytics event, then does the save,
// button and tooltip steps in one go.
void RaveReviewsHandler::AddSmileyTemp(std::int32_t pointsValue) {
    if (!record_) return;
    record_->currentCollectedsmileyCount += pointsValue;
    lastProgressAddedSmileyCount_ = pointsValue;
    SaveData();
    if (RaveReviewButton* button = Button()) button->SetProgress();
    EvaluateAndShowProgressTooltip();
}

}  // namespace Orvyn::Feature::RaveReviews
