/*
 * Holds the flash sale's current deals, renews them in fixed windows of the day and sells them
 * from a saved stock. Init either loads at once or waits for the unlock level, and LoadData then
 * reuses the saved deals or draws new ones through RefreshData. currentDealsInfo keeps the deals
 * as loaded, while flashSalePlayerData holds the copy whose stock goes down and is saved. The two
 * start out equal, so an index into one fits the other. Listeners are told of each renewal and
 * purchase.
 */
#include "economy/flash_sale/flash_sale_handler.h"

#include <algorithm>
#include <cmath>

#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/content_services.h"
#include "economy/flash_sale/flash_sale_view.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::CoreGame::DailyDeals {

namespace {

constexpr const char* kItemType = "Shop";
constexpr const char* kPurchaseItemId = "Flash Sale Purchase";

}  // namespace

void FlashSaleHandler::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kFlashSaleHandlerInit,
                                 [this](const CoreGame::FanOutContext&) { Init(); });
}

void FlashSaleHandler::OnEnable() {
    dayChange_ = Foundation::TimeHandler::onDayChanged.Connect(this, [this] { RefreshIfDue(); });
}

void FlashSaleHandler::OnDisable() { dayChange_ = Engine::ScopedConnection(); }

// The level listener outlives a disable, so an unlock can still load the data then; it goes only
// here or at the unlock itself.
void FlashSaleHandler::OnDestroy() { ListenForUnlock(false); }

std::int32_t FlashSaleHandler::CurrentLevel() const {
    const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
    return level ? level->CurrentCoreGameLevel() : 1;
}

std::int32_t FlashSaleHandler::UnlockLevel() const {
    const FlashSaleDataSelector* selector = saleDataSelector.get();
    return selector ? selector->UnlockLevel() : 0;
}

bool FlashSaleHandler::IsSystemUnlock() const { return saleDataSelector && CurrentLevel() >= UnlockLevel(); }

// The result is always above 0, because the refresh count divides by it.
std::int32_t FlashSaleHandler::RefreshTimeInHour() const {
    const FlashSaleDataSelector* selector = saleDataSelector.get();
    const std::int32_t hours = selector && selector->flashSaleDataSO ? selector->flashSaleDataSO->refreshTimeInHour : 0;
    return hours > 0 ? hours : kFallbackRefreshHours;
}

void FlashSaleHandler::Init() {
    if (IsSystemUnlock()) {
        LoadData();
        return;
    }
    ListenForUnlock(true);
}

// The flag follows only a change that went through, so a call made without a level manager can be
// repeated. Both branches must use the same key, or the removal would miss the listener.
void FlashSaleHandler::ListenForUnlock(bool listen) {
    if (listen == listeningForUnlock_) return;
    auto* levels = FindOne<ICoreLevelManager>();
    if (!levels) return;
    if (listen)
        levels->RegisterOnLevelChangeAction(
            this, [this](std::int32_t level) { OnLevelChange(level); }, Engine::SignalKey{this, 0});
    else
        levels->DeRegisterOnLevelChangeAction(Engine::SignalKey{this, 0});
    listeningForUnlock_ = listen;
}

void FlashSaleHandler::OnLevelChange(std::int32_t) {
    if (loaded_ || !IsSystemUnlock()) return;
    ListenForUnlock(false);
    LoadData();
}

void FlashSaleHandler::LoadData() {
    const FlashSaleDataSelector* selector = saleDataSelector.get();
    if (selector && selector->flashSaleDataSO && selector->flashSaleDataSO->refreshTimeInHour <= 0)
        Engine::Log::Error("[FlashSaleHandler] refreshTimeInHour is " +
                           std::to_string(selector->flashSaleDataSO->refreshTimeInHour) +
                           ", not a positive number of hours; the sale refreshes every 24 hours");
    // Set before any refresh, because RefreshData calls listeners and the sale queries answer
    // nothing until this is true.
    loaded_ = true;
    SetRemainingHourToRefresh();
    flashSalePlayerData = _flashSalePrefs.Value();
    const auto* time = FindOne<Foundation::TimeHandler>();
    // The saved count carries no date: 3 saved yesterday is not below today's 1, so a new day
    // needs the IsDayChanged test of its own.
    if (flashSalePlayerData.flashSaleDealInfos.empty() || CheckIsRefreshTimeOver() || (time && time->IsDayChanged)) {
        RefreshData();
        return;
    }
    FillCurrentDealInfo();
}

void FlashSaleHandler::FillCurrentDealInfo() {
    currentDealsInfo = flashSalePlayerData.flashSaleDealInfos;
    dealsDay_ = Foundation::CustomeTimer::GetCurrentTime().Date();
}

void FlashSaleHandler::RefreshIfDue() {
    if (!loaded_) return;
    // The date catches midnight, when the expected count falls back to 1, and the count catches
    // the windows within a day.
    if (dealsDay_ == Foundation::CustomeTimer::GetCurrentTime().Date() && !CheckIsRefreshTimeOver()) return;
    RefreshAllData();
}

void FlashSaleHandler::RefreshData() {
    FlashSaleDataSelector* selector = saleDataSelector.get();
    currentDealsInfo = selector ? selector->GetSelectedDeals() : std::vector<FlashSaleDealInfo>{};
    flashSalePlayerData.todayRefreshCount = GetTodayExpectedRefreshCount();
    // Both copies must be in place before listeners run, since availability is read from the saved
    // one.
    flashSalePlayerData.flashSaleDealInfos = currentDealsInfo;
    dealsDay_ = Foundation::CustomeTimer::GetCurrentTime().Date();
    RaiseOnUpdateData();
    SaveData();
}

void FlashSaleHandler::SaveData() { _flashSalePrefs.SetValue(flashSalePlayerData); }

void FlashSaleHandler::RefreshAllData() {
    RefreshData();
    SetRemainingHourToRefresh();
    if (FlashSaleView* view = flashSaleView.get()) view->ResetView();
}

// Counts the windows begun since midnight: with 6 hours each, 13:00 gives 13 / 6 + 1 = 3. A saved
// count of 2 is then due for a refresh.
std::int32_t FlashSaleHandler::GetTodayExpectedRefreshCount() const {
    const int hours = Foundation::CustomeTimer::GetCurrentTime().Hour();
    return hours / RefreshTimeInHour() + 1;
}

// Windows start at midnight and not at the last refresh. With 6 hours, 13:30 is 48600 seconds into
// the day and 5400 into its window, which leaves 16200 until 18:00.
void FlashSaleHandler::SetRemainingHourToRefresh() {
    const double window = RefreshTimeInHour() * 3600.0;
    const double sinceMidnight = Foundation::CustomeTimer::GetCurrentTime().TimeOfDay().TotalSeconds();
    intervalInSeconds = static_cast<float>(window - std::fmod(sinceMidnight, window));
}

bool FlashSaleHandler::CheckIsRefreshTimeOver() const {
    return flashSalePlayerData.todayRefreshCount < GetTodayExpectedRefreshCount();
}

void FlashSaleHandler::RegisterOnUpdateData(const void* key, std::function<void()> onUpdate) {
    _onUpdateData.emplace_back(key, std::move(onUpdate));
}

void FlashSaleHandler::UnRegisterOnUpdateData(const void* key) {
    std::erase_if(_onUpdateData, [key](const auto& entry) { return entry.first == key; });
}

void FlashSaleHandler::RaiseOnUpdateData() {
    // A listener may remove itself (or another) while it runs.
    const auto listeners = _onUpdateData;
    // An entry removed during the round is still called in it, and one added waits for the next.
    for (const auto& [key, action] : listeners)
        if (action) action();
}

// When two deals carry the same reward the first one wins, for price, availability and purchase
// alike.
std::optional<std::size_t> FlashSaleHandler::FirstDealFor(const std::string& itemId) const {
    for (std::size_t i = 0; i < currentDealsInfo.size(); ++i)
        if (currentDealsInfo[i].rewardData.rewardId.stringId == itemId) return i;
    return std::nullopt;
}

bool FlashSaleHandler::IsItemAvailableInSale(const std::string& itemId) const {
    if (!loaded_ || !IsSystemUnlock()) return false;
    const std::optional<std::size_t> index = FirstDealFor(itemId);
    return index && *index < flashSalePlayerData.flashSaleDealInfos.size() &&
           flashSalePlayerData.flashSaleDealInfos[*index].stock > 0;
}

// Answers for a sold-out deal too; unlike IsItemAvailableInSale it does not look at the stock.
std::optional<Foundation::RewardData> FlashSaleHandler::GetItemSalePrice(const std::string& itemId) const {
    if (!loaded_) return std::nullopt;
    const std::optional<std::size_t> index = FirstDealFor(itemId);
    if (!index) return std::nullopt;
    return currentDealsInfo[*index].purchaseData;
}

std::optional<Foundation::RewardData> FlashSaleHandler::GetItemSaleReward(const std::string& itemId) const {
    if (!loaded_) return std::nullopt;
    const std::optional<std::size_t> index = FirstDealFor(itemId);
    if (!index) return std::nullopt;
    return currentDealsInfo[*index].rewardData;
}

std::optional<std::size_t> FlashSaleHandler::GetDealPlayerData(const std::string& dealId) const {
    const auto& saved = flashSalePlayerData.flashSaleDealInfos;
    for (std::size_t i = 0; i < saved.size(); ++i)
        if (saved[i].dealId == dealId) return i;
    return std::nullopt;
}

// Goes from the item to its current deal and on to the saved one by deal id. The view is reset
// even when nothing was bought.
void FlashSaleHandler::PurchaseItem(const std::string& itemId) {
    if (const std::optional<std::size_t> index = FirstDealFor(itemId)) {
        if (const std::optional<std::size_t> saved = GetDealPlayerData(currentDealsInfo[*index].dealId))
            PurchaseDeal(*saved);
    }
    if (FlashSaleView* view = flashSaleView.get()) view->ResetView();
}

// Lowers the stock before the reward is added and the listeners run, so they already see the new
// count, and saves last. An index out of range or a deal with no stock returns false and changes
// nothing.
bool FlashSaleHandler::PurchaseDeal(std::size_t index) {
    auto& saved = flashSalePlayerData.flashSaleDealInfos;
    if (index >= saved.size() || saved[index].stock <= 0) return false;
    FlashSaleDealInfo& deal = saved[index];
    --deal.stock;
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    if (rewards) {
        rewards->AddRewardValue(deal.rewardData, false, Persistence::CurrencyEarnType::FreeEarn);
        if (analytics && rewards->IsItCurrencyOrEnergy(deal.rewardData.rewardId.stringId))
            analytics->ResourceEvent_Source(deal.rewardData, kItemType, kPurchaseItemId);
    }
    RaiseOnUpdateData();
    SaveData();
    return true;
}

// Null drops the current view. A view handed over while the sale is inactive is hidden until
// SetisFlashSaleActive turns it on.
void FlashSaleHandler::HandView(FlashSaleView* view) {
    flashSaleView = view;
    if (!view) return;
    view->_handler = this;
    // The section draws the deals in hand and sets its countdown when it first shows.
    if (!isFlashSaleActive) view->gameObject()->SetActive(false);
}

void FlashSaleHandler::SetisFlashSaleActive(bool active) {
    isFlashSaleActive = active;
    if (FlashSaleView* view = flashSaleView.get()) view->gameObject()->SetActive(active);
}

}  // namespace Orvyn::CoreGame::DailyDeals
