/*
 * Keeps the day's deals in two lists matched by slot index: currentDealsInfo holds the deal
 * definitions, dealPlayerDatas the saved ids and remaining stock. Init, run as a fan-out step,
 * restores them through LoadData or draws a new set through RefreshData. After that, sales go
 * through UseStock, and a new day arrives through OnDayChanged or the view's countdown, both
 * ending in RefreshAllData. Code that changes one list has to keep the other in step.
 */
#include "economy/deals/daily_deals_data_handler.h"

#include <algorithm>

#include "contracts/fan_out/fan_out.h"
#include "economy/deals/daily_deal_view.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_repairs.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/persistence/preference_record.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"

namespace Orvyn::CoreGame::DailyDeals {

namespace {

Engine::DateTime Today() { return Foundation::CustomeTimer::GetCurrentTime().Date(); }

}  // namespace

void DailyDealsDataHandler::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kDailyDealsDataHandlerInit,
                                 [this](const CoreGame::FanOutContext&) { Init(); });
}

void DailyDealsDataHandler::OnEnable() {
    dayChange_ = Foundation::TimeHandler::onDayChanged.Connect(this, [this] { OnDayChanged(); });
}

// Assigning an empty connection drops the old one, so a disabled handler no longer hears the day
// change.
void DailyDealsDataHandler::OnDisable() { dayChange_ = Engine::ScopedConnection(); }

void DailyDealsDataHandler::LoadData() {
    // A deal whose stock does not read keeps its place with none left: drawing the day's deals
    // again would restore every stock.
    bool unreadable = false;
    dealPlayerDatas = Foundation::ReadPreferenceRecordList<DealPlayerData>(PrefsKey, &unreadable);
    const auto* time = FindOne<Foundation::TimeHandler>();
    // Without a TimeHandler the day counts as unchanged and the saved deals are kept.
    if (dealPlayerDatas.empty() || (time && time->IsDayChanged)) {
        RefreshData();
        return;
    }
    // This has to come before the stock check below, which reads currentDealsInfo by the same
    // index.
    if (!RebuildCurrentDeals()) {
        Engine::Log::Error("[DailyDealsDataHandler] The saved deals do not fit the deal slots; drawing new deals");
        RefreshData();
        return;
    }
    // A remaining stock outside 0 and the deal's stock would sell the deal beyond its stock;
    // it is held within them.
    bool repaired = false;
    for (std::size_t i = 0; i < dealPlayerDatas.size(); ++i) {
        DealPlayerData& deal = dealPlayerDatas[i];
        // The floor of 0 keeps the upper bound from falling below the lower one, for which
        // std::clamp is undefined.
        const std::int32_t stock = std::max(0, currentDealsInfo[i].stock);
        if (deal.remainStock >= 0 && deal.remainStock <= stock) continue;
        const std::int32_t was = deal.remainStock;
        // With a stock of 3, a saved 7 becomes 3 and a saved -1 becomes 0.
        deal.remainStock = std::clamp(deal.remainStock, 0, stock);
        Engine::ReportRepairedPreference(PrefsKey, "holds '[" + std::to_string(i) + "].remainStock' " +
                                                       std::to_string(was) + " of the deal \"" + deal.dealId +
                                                       "\"; it is set to " + std::to_string(deal.remainStock) +
                                                       ", within its stock");
        repaired = true;
    }
    // Writing the corrected list back means the next start does not meet the same bad values.
    if (repaired || unreadable) SaveData();
    dealsDay_ = Today();
}

bool DailyDealsDataHandler::RebuildCurrentDeals() {
    currentDealsInfo.clear();
    const DailyDealDataSelector* selector = _dailyDealDataSelector.get();
    // Records are matched to slots by position alone, so a changed number of slots makes the whole
    // save unusable.
    if (!selector || dealPlayerDatas.size() != selector->SlotCount()) return false;
    for (std::size_t i = 0; i < dealPlayerDatas.size(); ++i) {
        std::optional<DailyDealInfo> info = selector->GetDealInfoById(static_cast<int>(i), dealPlayerDatas[i].dealId);
        // The list may be part filled at this point; LoadData answers false with RefreshData,
        // which replaces it whole.
        if (!info) return false;
        currentDealsInfo.push_back(std::move(*info));
    }
    return true;
}

void DailyDealsDataHandler::RefreshData() {
    DailyDealDataSelector* selector = _dailyDealDataSelector.get();
    currentDealsInfo = selector ? selector->GetSelectedDeals() : std::vector<DailyDealInfo>{};
    dealPlayerDatas.clear();
    // Each record starts with the deal's full stock, so a redraw also restores what was sold.
    for (const DailyDealInfo& info : currentDealsInfo) dealPlayerDatas.push_back({info.dealId, info.stock});
    dealsDay_ = Today();
    SaveData();
}

void DailyDealsDataHandler::SaveData() { _dailyDealsPrefs.SetValue(dealPlayerDatas); }

void DailyDealsDataHandler::RefreshAllData() {
    RefreshData();
    // The data is replaced first because ResetView binds the items to whatever the handler holds
    // then.
    if (DailyDealView* view = _dailyDealView.get()) view->ResetView();
}

void DailyDealsDataHandler::OnDayChanged() {
    // If the countdown has already drawn for today, a second draw would replace those deals and
    // refill their stock.
    if (dealsDay_ == Today()) return;
    RefreshAllData();
}

bool DailyDealsDataHandler::HasStock(int slotIndex) const {
    return slotIndex >= 0 && static_cast<std::size_t>(slotIndex) < dealPlayerDatas.size() &&
           dealPlayerDatas[static_cast<std::size_t>(slotIndex)].IsDealPurchasable();
}

bool DailyDealsDataHandler::UseStock(int slotIndex) {
    if (!HasStock(slotIndex)) return false;
    --dealPlayerDatas[static_cast<std::size_t>(slotIndex)].remainStock;
    // Saved with the sale itself, so a restart cannot bring the unit back.
    SaveData();
    return true;
}

bool DailyDealsDataHandler::IsFreeDealAvailable() const {
    // Slot 0's level is the section's gate: the shop's dot needs no shop to be made.
    return IsDealUnlock(0) && HasStock(0);
}

bool DailyDealsDataHandler::IsDealUnlock(int slotIndex) const {
    const DailyDealDataSelector* selector = _dailyDealDataSelector.get();
    // The sign is tested before the cast, which would turn -1 into a huge index.
    const DailyDealsDataSO* slot = selector && slotIndex >= 0 ? selector->Slot(static_cast<std::size_t>(slotIndex)) : nullptr;
    if (!slot) return false;
    const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
    // Without a level source the level is taken as 1, so a slot that unlocks at 5 stays locked.
    return (level ? level->CurrentCoreGameLevel() : 1) >= slot->unlockAtLevel;
}

Engine::TimeSpan DailyDealsDataHandler::GetRemainingRefreshTime() const {
    const Engine::DateTime now = Foundation::CustomeTimer::GetCurrentTime();
    // At 22:30 this gives one hour and thirty minutes.
    return now.Date().AddDays(1) - now;
}

void DailyDealsDataHandler::HandView(DailyDealView* view) {
    _dailyDealView = view;
    if (!view) return;
    view->_handler = this;
    // The section reads the deals in hand when it first shows, so only a switch-off is replayed.
    if (!isDailyDealActive) view->gameObject()->SetActive(false);
}

void DailyDealsDataHandler::SetIsDailyDealActive(bool active) {
    isDailyDealActive = active;
    if (DailyDealView* view = _dailyDealView.get()) view->gameObject()->SetActive(active);
}

}  // namespace Orvyn::CoreGame::DailyDeals
