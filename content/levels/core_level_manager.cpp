/*
 * Keeps the player's level progress and the parsed data of the level in play, and turns serves and
 * claims into saved state, payments and events. Init restores the saved record and reads the level
 * string; each level order served then joins the served list, which IsLevelCompleted compares with
 * the level's orders, and ClaimLevel pays, starts a new record and reads the next level. The
 * number in the record and the one in the data can differ, as a failed read leaves the old data in
 * place. Until a first read succeeds there is no level data, and no level counts as completed.
 */
#include "content/levels/core_level_manager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "content/levels/game_content_handler.h"
#include "content/levels/level_complete_view.h"
#include "content/orders/long_order/long_order_handler.h"
#include "content/orders/long_order/long_order_manager.h"
#include "content/orders/normal_order_handler.h"
#include "content/orders/welcome_back/welcome_back_order_handler.h"
#include "contracts/neighbours/analytics_services.h"
#include "contracts/neighbours/dice_roll_services.h"
#include "contracts/neighbours/dig_board_services.h"
#include "contracts/neighbours/economy_services.h"
#include "contracts/neighbours/multi_stage_board_services.h"
#include "contracts/neighbours/progression_services.h"
#include "contracts/neighbours/race_event_services.h"
#include "contracts/neighbours/weekly_event_services.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/development/i_development_manager.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/storage/repaired_values.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

namespace {

// An empty text is blank too, as all_of holds over an empty range. The unsigned char parameter
// matters: std::isspace is undefined for negative values, which a plain char can hold.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

GameContentHandler* CoreLevelManager::ContentHandler() const { return FindOne<GameContentHandler>(); }

const LevelDataRuntimeValidationRules* CoreLevelManager::ValidationRules() const {
    return levelDataRuntimeValidationConfigSO.get();
}

// ---- Start ----

void CoreLevelManager::Init() {
    // A trace of the build the player runs, for the log file.
    const auto* development = FindOne<Foundation::IDevelopmentManager>();
    const std::int32_t version =
        development ? development->ApplicationVersion() : Foundation::kShippedApplicationVersion;
    // No package of the phone's store holds this build, so there is no version code to read.
    Engine::Log::Info("CoreLevelManager: Init Version:" + std::to_string(version) + " BundleVersionCode:N/A");
    // The result is dropped; the call is made to fill the cached count when the content is already
    // there.
    GetTotalLevelCountFromJson();
    auto* saved = FindOne<Persistence::CoreGamePlayDataManager>();
    if (saved && saved->GetLevelData()) {
        // This is a copy of the stored record, so later changes reach the store only through
        // SaveLevelPlayerData.
        _levelPlayerData = *saved->GetLevelData();
        // A record from before the first level was ever started reads as level 1.
        if (_levelPlayerData.levelNo == 0) _levelPlayerData.levelNo = 1;
        // Past the content's levels is at most the level after the last one, where a player
        // who claimed every level waits; anything else is no level the game ever saved.
        const std::int32_t count = GetTotalLevelCountFromJson();
        // With 50 levels the highest number kept is 51. While the count is unknown (0) there is no
        // upper bound, so a start without content does not throw the player back.
        const std::int32_t highest = count > 0 ? count + 1 : std::numeric_limits<std::int32_t>::max();
        if (_levelPlayerData.levelNo < 1 || _levelPlayerData.levelNo > highest) {
            const std::int32_t was = _levelPlayerData.levelNo;
            // With 50 levels a saved 80 becomes 51 and a saved -3 becomes 1.
            _levelPlayerData.levelNo = std::clamp(_levelPlayerData.levelNo, 1, highest);
            // Above the content the last readable level's data is played either way, so what
            // was served of it stays served; below it no level's orders were served.
            if (was < 1) _levelPlayerData.servedOrderIdList.clear();
            Persistence::ReportRepairedValue(Persistence::CoreGamePlayDataManager::DataId, "levelData.levelNo",
                                             "is " + std::to_string(was) + "; it is set to " +
                                                 std::to_string(_levelPlayerData.levelNo) +
                                                 ", within the levels of the game");
            SaveLevelPlayerData();
        }
        SetCurrentLevel();
        // The read finds nothing when the current level has no usable string, such as level 51 of
        // 50. Without the walk down IsLevelCompleted would then stay false and no claim could be
        // made.
        if (!currentLevelDataSO) ReadLastReadableLevelBelowCurrent();
        return;
    }
    _levelPlayerData = LevelPlayerData{1, {}};
    // This read can itself save the record, when level 1 holds orders that the reader completes on
    // its own.
    SetCurrentLevel();
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>()) analytics->ProgressionEvent_LevelStart(1);
    // Not saved yet: a missing record already reads as level 1 with nothing served, and a
    // start that changed nothing writes no file (the first serve saves the record).
}

// Hands over the whole record, the number and the served list together. Without a store the
// progress lives on in memory only.
void CoreLevelManager::SaveLevelPlayerData() {
    if (auto* saved = FindOne<Persistence::CoreGamePlayDataManager>())
        saved->SetLevelData(_levelPlayerData);
    else
        Engine::Log::Warning("CoreLevelManager: no core gameplay data in the scene; the level progress is not saved");
}

// ---- Level data ----

void CoreLevelManager::SetCurrentLevel() { ReadLevelData(_levelPlayerData.levelNo, true); }

// Parses into a fresh object and swaps it in only on success, so a failed read leaves the current
// data, the served list and the auto-completed ids untouched. The level may differ from the number
// in the record, as it does in the walk down to an earlier level.
bool CoreLevelManager::ReadLevelData(std::int32_t level, bool warnWithoutString) {
    std::string levelString;
    if (!TryGetLevelStringFromJson(level, levelString)) {
        if (warnWithoutString)
            Engine::Log::Warning("CoreLevelManager: no level string for level " + std::to_string(level) +
                                 "; the previous level data stays");
        return false;
    }
    auto read = std::make_shared<LevelDataSO>();
    read->levelNo = level;
    LevelDataRuntimeValidationResult result;
    std::string error;
    if (!read->TrySetFromCompactLevelString(levelString, ValidationRules(), result, error)) {
        Engine::Log::Error("Failed to parse compact level data for level " + std::to_string(level) + ": " + error);
        return false;
    }
    // The old data is released here, so a pointer taken from GetCurrentLevelDataSO must not be
    // kept across a read.
    currentLevelDataSO = std::move(read);
    _runtimeAutoCompletedOrderIds.clear();
    for (const std::string& warning : result.warnings) Engine::Log::Warning(warning);
    bool appended = false;
    for (const std::string& orderId : result.autoCompletedOrderIds) {
        if (IsBlank(orderId)) continue;
        // The set is rebuilt on every successful read, while the served list comes from the save.
        // After a restart an id is therefore often in the list already: it still joins the set,
        // but is not appended twice and causes no save.
        _runtimeAutoCompletedOrderIds.insert(orderId);
        if (Contains(_levelPlayerData.servedOrderIdList, orderId)) continue;
        _levelPlayerData.servedOrderIdList.push_back(orderId);
        appended = true;
    }
    // One save covers all appended orders, and none is made when the list did not change.
    if (appended) SaveLevelPlayerData();
    return true;
}

// Only the data steps back; the level number in the record stays. With 50 levels and the player on
// 51 the walk starts at 50; if level 30 of 50 does not read, it starts at 29 and goes down until a
// level does.
void CoreLevelManager::ReadLastReadableLevelBelowCurrent() {
    const std::int32_t current = _levelPlayerData.levelNo;
    // Past a short text every level lacks a string, so the walk starts at its last line.
    std::int32_t level = current - 1;
    const std::int32_t count = GetTotalLevelCountFromJson();
    if (count > 0) level = std::min(level, count);
    for (; level >= 1; --level) {
        // Passing false keeps levels without a string quiet during the walk; a string that fails
        // to parse is still logged as an error.
        if (!ReadLevelData(level, false)) continue;
        Engine::Log::Info("CoreLevelManager: level " + std::to_string(current) +
                          " has no level data of its own; level " + std::to_string(level) +
                          "'s stays current, as after its claim");
        return;
    }
    Engine::Log::Error("CoreLevelManager: no level up to " + std::to_string(current) + " has level data");
}

// The served list and the level data stay those of the earlier level, so a caller that wants the
// new level's orders must read them with the other overload afterwards.
void CoreLevelManager::SetCurrentLevel(std::int32_t currentLevel) {
    _levelPlayerData.levelNo = currentLevel;
    SaveLevelPlayerData();
}

bool CoreLevelManager::TryGetLevelStringFromJson(std::int32_t levelNo, std::string& levelString) const {
    GameContentHandler* content = ContentHandler();
    if (!content) {
        Engine::Log::Warning("CoreLevelManager: no content handler in the scene; no level string");
        return false;
    }
    // A string that is found but empty counts as missing, so the level reads in this class never
    // hand the parser an empty text.
    return content->TryGetLevelString(levelNo, levelString) && !levelString.empty();
}

std::string CoreLevelManager::GetLevelStringFromJson(std::int32_t levelNo) const {
    std::string levelString;
    TryGetLevelStringFromJson(levelNo, levelString);
    return levelString;
}

// Only a positive count is cached. Asked before the content is ready this returns 0 and asks again
// next time; once cached, a later change of the content is not noticed by this object.
std::int32_t CoreLevelManager::GetTotalLevelCountFromJson() {
    if (_cachedTotalLevelCount > 0) return _cachedTotalLevelCount;
    GameContentHandler* content = ContentHandler();
    const std::int32_t count = content ? content->GetLevelCount() : 0;
    if (count > 0) _cachedTotalLevelCount = count;
    return std::max(count, 0);
}

std::vector<Foundation::RewardData> CoreLevelManager::GetCurrentLevelRewardData() const {
    return currentLevelDataSO ? currentLevelDataSO->rewardDatas : std::vector<Foundation::RewardData>{};
}

// The orders are copied, so the list is a snapshot that later serves do not change.
std::vector<OrderData> CoreLevelManager::GetPendingOrders() const {
    std::vector<OrderData> pending;
    if (!currentLevelDataSO) return pending;
    for (const OrderData& order : currentLevelDataSO->orderDatas)
        if (!IsOrderServed(order.orderId)) pending.push_back(order);
    return pending;
}

// Parses the level into a local object, so the current data and the served list stay as they are
// and orders completed by the reader are not recorded. The offset counts from the number in the
// record: on level 7 an offset of 2 reads level 9.
std::vector<OrderData> CoreLevelManager::GetUpcomingLevelOrders(std::int32_t levelOffset) const {
    std::vector<OrderData> upcoming;
    const std::int32_t level = _levelPlayerData.levelNo + levelOffset;
    std::string levelString;
    if (!TryGetLevelStringFromJson(level, levelString)) return upcoming;
    LevelDataSO read;
    read.levelNo = level;
    LevelDataRuntimeValidationResult result;
    std::string error;
    if (!read.TrySetFromCompactLevelString(levelString, ValidationRules(), result, error)) return upcoming;
    for (OrderData& order : read.orderDatas) {
        // Both tests must hold: an order without items that the reader did not report as completed
        // stays in the list.
        if (order.itemIds.empty() && Contains(result.autoCompletedOrderIds, order.orderId)) continue;
        upcoming.push_back(std::move(order));
    }
    return upcoming;
}

// ---- Serving ----

bool CoreLevelManager::IsOrderServed(const std::string& orderId) const {
    return Contains(_levelPlayerData.servedOrderIdList, orderId);
}

void CoreLevelManager::Serve(const std::string& orderId, ServeKind kind) {
    // Each case returns, so only a kind without a case reaches the error below. With no default
    // label, a compiler that warns about unhandled enum values can point at a newly added kind.
    switch (kind) {
        case ServeKind::Normal: ServeLevelOrder(orderId); return;
        case ServeKind::Long: ServeLongOrder(orderId); return;
        case ServeKind::WelcomeBackDay:
        case ServeKind::WelcomeBackSession: ServeWelcomeBackOrder(orderId, kind); return;
        case ServeKind::PoolParty: ServePoolPartyOrder(orderId); return;
        case ServeKind::WaveRush: ServeWaveRushOrder(orderId); return;
    }
    Engine::Log::Error("CoreLevelManager: order " + orderId + " is of no kind a card serves; nothing is paid");
}

void CoreLevelManager::ServeLevelOrder(const std::string& orderId) {
    auto* orders = FindOne<OrderSystem::NormalOrderHandler>();
    // This runs before the early returns, so the order handler is asked to give up the order even
    // when it was already counted as served.
    const std::optional<OrderData> taken = orders ? orders->TakeServedOrder(orderId) : std::nullopt;
    // An order completed by the reader is in the served list without ever being paid. Its report
    // ends here quietly, before the test below would log it as a repeated serve.
    if (_runtimeAutoCompletedOrderIds.contains(orderId) && IsOrderServed(orderId)) return;
    // A second report of the same serve must not pay twice.
    if (IsOrderServed(orderId)) {
        Engine::Log::Warning("CoreLevelManager: order " + orderId + " was already served; nothing is paid again");
        return;
    }
    ServeEvent served;
    served.orderId = orderId;
    // Points into the local copy, so subscribers may use it only while RaiseServed runs. It is
    // null when the handler is missing or did not return the order.
    served.order = taken ? &*taken : nullptr;
    served.tierTotal = currentLevelDataSO ? currentLevelDataSO->GetOrderDifficulty(orderId) : 0;
    // Recorded before the payment and the event, so a repeated call for the same order made while
    // those run already finds it served.
    _levelPlayerData.servedOrderIdList.push_back(orderId);
    SaveLevelPlayerData();
    // Without level data or a reward entry the rewards stay empty: Grant then does nothing, but
    // the serve is still recorded and announced.
    if (currentLevelDataSO)
        if (const auto* rewards = currentLevelDataSO->GetOrderCoreRewardData(orderId)) served.rewards = *rewards;
    Grant(served.rewards, false, kOrderSourceItemId);
    RaiseServed(served);
}

// Looks through the open orders of every handler of this kind; should several carry the id, the
// last one found is served. An order that has left its handler is no longer found, which turns
// away a repeated report.
void CoreLevelManager::ServeWelcomeBackOrder(const std::string& orderId, ServeKind kind) {
    OrderSystem::OrderPtr open;
    for (const auto& handler : FindAll<OrderSystem::WelcomeBackOrderHandler>()) {
        if (!handler || handler->Kind() != kind) continue;
        for (const OrderSystem::OrderPtr& order : handler->Orders())
            if (order && order->OrderId() == orderId) open = order;
    }
    if (!open) {
        Engine::Log::Warning("CoreLevelManager: welcome-back order " + orderId + " is not open; nothing is paid");
        return;
    }
    // The order leaves its handler in the serve; the event reads this copy.
    const OrderData record = open->orderData;
    // There is no Grant call here, unlike in ServeLevelOrder: the order settles itself, and the
    // rewards in the event only tell subscribers what it carried. Granting them as well would pay
    // twice.
    open->OrderServe();
    ServeEvent served;
    served.orderId = orderId;
    served.kind = kind;
    served.order = &record;
    served.tierTotal = record.GetOrderDifficulty();
    served.rewards = record.rewardDatas;
    RaiseServed(served);
}

void CoreLevelManager::ServeLongOrder(const std::string& orderId) {
    auto* manager = FindOne<LongOrderManager>();
    const OrderSystem::LongOrderConfigData* current = manager ? manager->CurrentOrderData() : nullptr;
    // The id must match the manager's current order. As the manager forgets that order in the
    // serve, a second report of it stops here too.
    if (!current || current->orderData.orderId != orderId) {
        Engine::Log::Warning("CoreLevelManager: long order " + orderId + " is not the current one; nothing is paid");
        return;
    }
    // The manager forgets its current entry in the serve; the event reads this copy.
    const OrderData record = current->orderData;
    manager->ServeCurrentOrder();
    // The manager has settled the order by now, so a missing handler skips only this step and the
    // event is still raised.
    if (auto* handler = FindOne<OrderSystem::LongOrderHandler>()) handler->RemoveItemFromData();
    ServeEvent served;
    served.orderId = orderId;
    served.kind = ServeKind::Long;
    served.order = &record;
    served.tierTotal = record.GetOrderDifficulty();
    served.rewards = record.rewardDatas;
    RaiseServed(served);
}

void CoreLevelManager::ServePoolPartyOrder(const std::string& orderId) {
    auto* handler = FindOne<IPoolPartyOrderServe>();
    // The handler pays the order's reward and advances the race in its serve.
    OrderData record;
    // The handler fills the record while it serves, and the record is read only after a true
    // result. The null test comes first, so a scene without the handler ends in the same warning.
    if (!handler || !handler->ServeOrder(orderId, record)) {
        Engine::Log::Warning("CoreLevelManager: pool party order " + orderId + " is not open; nothing is paid");
        return;
    }
    ServeEvent served;
    served.orderId = orderId;
    served.kind = ServeKind::PoolParty;
    served.order = &record;
    served.tierTotal = record.GetOrderDifficulty();
    served.rewards = record.rewardDatas;
    RaiseServed(served);
}

// Follows the pool party path, with another handler. Neither adds to the level's served list, so
// these orders have no part in completing a level.
void CoreLevelManager::ServeWaveRushOrder(const std::string& orderId) {
    auto* handler = FindOne<IWaveRushOrderServe>();
    // The handler pays the order's reward and counts it for the player in its serve.
    OrderData record;
    if (!handler || !handler->ServeOrder(orderId, record)) {
        Engine::Log::Warning("CoreLevelManager: no wave rush race order is open; nothing is paid");
        return;
    }
    ServeEvent served;
    served.orderId = orderId;
    served.kind = ServeKind::WaveRush;
    served.order = &record;
    served.tierTotal = record.GetOrderDifficulty();
    served.rewards = record.rewardDatas;
    RaiseServed(served);
}

void CoreLevelManager::Grant(const std::vector<Foundation::RewardData>& rewards, bool canUIUpdate,
                             const char* sourceItemId) const {
    // Returning before the store is looked up keeps an order without rewards from logging a
    // missing store.
    if (rewards.empty()) return;
    auto* store = FindOne<Persistence::RewardDataManager>();
    if (!store) {
        Engine::Log::Error("CoreLevelManager: no reward store in the scene; rewards are not granted");
        return;
    }
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    for (const Foundation::RewardData& reward : rewards) {
        store->AddRewardValue(reward, canUIUpdate, Persistence::CurrencyEarnType::FreeEarn);
        // Analytics is optional and tested per reward, after the reward was added, so its absence
        // never holds back a payment.
        if (analytics && store->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            analytics->ResourceEvent_Source(reward, kOrderSourceItemType, sourceItemId);
    }
}

// ---- Completion ----

bool CoreLevelManager::IsLevelCompleted() {
    if (!currentLevelDataSO) {
        Engine::Log::Error("CoreLevelManager.IsLevelCompleted called before current level data is available.");
        return false;
    }
    // Compares by id, so orders the reader completed count as well: with A, B and C, where C was
    // completed on reading, the level is done after A and B. A level without orders is complete at
    // once, as all_of holds over an empty list.
    return std::all_of(currentLevelDataSO->orderDatas.begin(), currentLevelDataSO->orderDatas.end(),
                       [this](const OrderData& order) { return IsOrderServed(order.orderId); });
}

void CoreLevelManager::ShowLevelCompleteView() {
    auto* view = FindOne<LevelCompleteView>();
    auto* queue = FindOne<UI::IAutoPopupImmediateQueue>();
    if (!view || !queue) {
        Engine::Log::Warning("CoreLevelManager: no level complete popup or popup queue in the scene");
        return;
    }
    // The queue may run the callback later, so it captures a Ref instead of the raw pointer and
    // tests it before showing the view.
    Engine::Ref<LevelCompleteView> handle(view);
    queue->AddImmediateNextInAutoPopupList(view, [handle] {
        if (LevelCompleteView* shown = handle.get()) shown->ShowView();
    });
}

// Reports the number in the record, so it has to run before ClaimLevel moves that number on.
// Without a report service the time and score go out as 0.
void CoreLevelManager::OnLevelCompleteAnalyticsEvent() {
    const std::int32_t level = _levelPlayerData.levelNo;
    std::int32_t levelTime = 0;
    std::int32_t score = 0;
    auto* reports = FindOne<ILevelAnalyticsReports>();
    if (reports) {
        reports->OnLevelComplete(level);
        levelTime = reports->SaveLevelTime();
        score = reports->LevelScore();
    }
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ProgressionEvent_LevelComplete(level, levelTime, score);
    // The reset comes last, after the time and score were read and sent.
    if (reports) reports->ResetLevelWiseData();
}

void CoreLevelManager::ClaimLevel(std::int32_t rewardTimes) {
    // Only a finished level is claimed, and only once: a second tap on the claim would
    // otherwise pay the rewards again and skip a level.
    if (!IsLevelCompleted()) {
        Engine::Log::Error("CoreLevelManager: the level reward of level " + std::to_string(GetCurrentLevelNo()) +
                           " was claimed before its orders were all served; nothing is granted");
        return;
    }
    // A copy is needed, as SetCurrentLevel below replaces the level data while the claim event
    // still has to carry these rewards.
    const std::vector<Foundation::RewardData> rewards = currentLevelDataSO->rewardDatas;
    // A multiplied claim pays by repetition: with rewardTimes 2 a reward of 50 is granted as 50
    // twice, and analytics hears of each grant. With 0 nothing is granted, but the level still
    // moves on.
    for (std::int32_t i = 0; i < rewardTimes; ++i) Grant(rewards, true, kLevelSourceItemId);
    auto* reports = FindOne<ILevelAnalyticsReports>();
    if (reports) reports->OnLevelCompleteInSession();

    // From the level data that was played: past the last level text the last readable level's
    // data stays current, so its claim starts the same level number again and again.
    const std::int32_t next = currentLevelDataSO->levelNo + 1;
    // After level 50 of 50 the record holds 51 while level 50's data stays; finishing that data
    // again gives 50 + 1, so 51 once more. The empty served list keeps the old serves from
    // counting for the new start.
    _levelPlayerData = LevelPlayerData{next, {}};
    // ReadLevelData clears this set only when it succeeds, so it is emptied here for a next level
    // that has no data.
    _runtimeAutoCompletedOrderIds.clear();
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>()) analytics->ProgressionEvent_LevelStart(next);
    // Reads the level named in the record, so the record must be renewed first. The save after it
    // is still needed, as the read saves only when it added completed orders.
    SetCurrentLevel();
    SaveLevelPlayerData();

    // The neighbours are called only now, when the record is renewed and saved and the read has
    // been tried, so what they ask of this manager no longer concerns the claimed progress.
    if (auto* orders = FindOne<IGameOrderHandler>()) orders->Init();
    if (auto* storage = FindOne<IGameStorageHandler>()) storage->RefreshStorage();
    if (auto* orders = FindOne<IGameOrderHandler>()) orders->OnServableItemUpdate();
    if (reports) reports->OnLevelStart();

    Foundation::ClaimEvent claimed;
    claimed.road = Foundation::ClaimEvent::kLevelClaim;
    // This is the level whose data was played, which can be below the number the player saw: a
    // claim made on 51 of 50 levels reports 50.
    claimed.level = next - 1;
    claimed.rewardTimes = rewardTimes;
    claimed.rewards = rewards;
    RaiseClaimed(claimed);
    // The subscribers may open or close the board; this manager lives in the scene's services.
    _onLevelChange.Invoke(next);
    // Told last, after the claim event and every level change subscriber.
    if (auto* reviews = FindOne<IRaveReviewsHandler>()) reviews->OnLevelChanged(next);
}

// ---- Subscribers ----

void CoreLevelManager::RegisterOnLevelChangeAction(const Engine::Object* owner, LevelAction action,
                                                   Engine::SignalKey key) {
    // The key is what takes the action off again in DeRegisterOnLevelChangeAction, which is not
    // given the owner, so the caller must keep it.
    _onLevelChange.Add(owner, std::move(action), key);
}

void CoreLevelManager::DeRegisterOnLevelChangeAction(Engine::SignalKey key) { _onLevelChange.RemoveFirst(key); }

}  // namespace Orvyn::CoreGame
