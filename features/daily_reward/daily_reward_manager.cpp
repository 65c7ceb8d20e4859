/*
 * Runs the daily calendar: decides at start-up whether a reward is ready, queues the popup and
 * pays claims. Init loads the saved record, repairs it against the configured sets, applies the
 * day change and saves; level changes may then queue the popup again. The record is the shared
 * state: it holds its own copy of the current set's days, the number of days claimed, the last
 * claim date and the ready flag. A claim reads today's rewards, advances and saves the record, and
 * only then pays.
 */
#include "features/daily_reward/daily_reward_manager.h"

#include <string>
#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/daily_reward/daily_reward_data_manager.h"
#include "features/daily_reward/i_daily_reward_analytics_handler.h"
#include "features/daily_reward/i_daily_reward_popup.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_data.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/storage/repaired_values.h"
#include "ui/views/base_view.h"
#include "ui/views/i_auto_popup_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::DailyReward {

namespace {

using Foundation::RewardData;
using Persistence::CurrencyEarnType;

constexpr const char* kLog = "[DailyRewardManager] ";

// Drops entries that would pay nothing: no id, the id "None", or a quantity of 0 or less. Claim
// applies it, so the calendar itself may still list such an entry.
bool IsPayable(const RewardData& reward) {
    return !reward.rewardId.stringId.empty() && reward.rewardId.stringId != "None" && reward.quantity > 0;
}

}  // namespace

void DailyRewardManager::Awake() {
    // Both handlers run as fan-out steps, their place set by the order constants, so nothing is
    // loaded in Awake itself.
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kDailyRewardManagerInit,
                                 [this](const CoreGame::FanOutContext&) { Init(); });
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kDailyRewardManagerOnLevelChange,
                                 [this](const CoreGame::FanOutContext& context) { OnLevelChange(context.level); });
}

// The time of day is cut off so that differences count calendar days: a claim at 23:50 and a start
// at 00:10 are one day apart.
Engine::DateTime DailyRewardManager::Today() { return Foundation::CustomeTimer::GetCurrentTime().Date(); }

// ---- Queries ----

bool DailyRewardManager::IsEnabled() const {
    // An asset without sets counts as off. Init relies on this before Repair, which uses the asset
    // unchecked and falls back to set 0.
    const DailyRewardDataSO* asset = _dailyRewardDataSO.get();
    return asset && asset->isDailyRewardEnabled && !asset->dailyRewardDataSet.empty();
}

std::int32_t DailyRewardManager::UnlockLevel() const {
    return _dailyRewardDataSO ? _dailyRewardDataSO->unlockLevel : 0;
}

bool DailyRewardManager::IsRewardReady() const {
    if (!IsEnabled() || !_dailyRewardPlayerData.IsRewardReady) return false;
    // Without a level source the level counts as 0, so a positive unlock level then hides the
    // reward.
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    return (levels ? levels->CurrentCoreGameLevel() : 0) >= UnlockLevel();
}

DailyRewardDataManager* DailyRewardManager::Store() const {
    auto* store = FindOne<DailyRewardDataManager>();
    if (!store)
        Engine::Log::Error("DailyRewardManager: no DailyRewardDataManager in the scene; the calendar is not saved");
    return store;
}

DailyRewardPlayerData DailyRewardManager::GetDailyRewardPlayerData() const {
    if (DailyRewardDataManager* store = Store())
        if (const std::optional<DailyRewardPlayerData>& saved = store->GetData()) return *saved;
    // No saved record: a new one begins with the days of set 0 copied in. It is not stored here;
    // Init saves it after its own changes.
    DailyRewardPlayerData record;
    if (const DailyRewardDataSO* asset = _dailyRewardDataSO.get())
        if (const DailyRewardDataSet* set = asset->GetDailyRewardDataSet(0))
            for (const DailyRewardData& day : set->dayRewardDatas) {
                DayRewardPlayerData copy;
                for (const RewardData& reward : day.rewards) copy.rewardPlayerDatas.emplace_back(reward);
                record.dailyRewardDayDatas.push_back(std::move(copy));
            }
    return record;
}

// Built from the record's copied days, not from the asset, so the calendar shows the same rewards
// that a claim pays.
std::vector<DailyRewardData> DailyRewardManager::GetDailyRewardDatas() const {
    std::vector<DailyRewardData> days;
    for (const DayRewardPlayerData& day : _dailyRewardPlayerData.dailyRewardDayDatas) {
        DailyRewardData data;
        for (const Foundation::RewardPlayerData& reward : day.rewardPlayerDatas) data.rewards.emplace_back(reward);
        days.push_back(std::move(data));
    }
    return days;
}

std::int32_t DailyRewardManager::GetDay() const {
    const auto days = static_cast<std::int32_t>(_dailyRewardPlayerData.dailyRewardDayDatas.size());
    // The number of claimed days doubles as the index of the next day to claim: after two claims
    // it is 2, the third card. A count outside the days gives the first card.
    const std::int32_t claimed = _dailyRewardPlayerData.lastClaimedDay;
    return claimed >= 0 && claimed < days ? claimed : 0;
}

std::vector<RewardData> DailyRewardManager::TodaysRewards() const {
    const std::vector<DailyRewardData> days = GetDailyRewardDatas();
    const auto day = static_cast<std::size_t>(GetDay());
    // The check matters when the record holds no days, since GetDay still answers 0 then.
    return day < days.size() ? days[day].rewards : std::vector<RewardData>{};
}

// ---- Start-up ----

void DailyRewardManager::CopySet(std::int32_t index) {
    // The days are copied into the record, so a changed configuration does not alter a set already
    // under way; it shows the next time a set is copied. An index without a set leaves the record
    // with no days.
    _dailyRewardPlayerData.dailyRewardDayDatas.clear();
    const DailyRewardDataSet* set = _dailyRewardDataSO ? _dailyRewardDataSO->GetDailyRewardDataSet(index) : nullptr;
    if (!set) return;
    for (const DailyRewardData& day : set->dayRewardDatas) {
        DayRewardPlayerData copy;
        for (const RewardData& reward : day.rewards) copy.rewardPlayerDatas.emplace_back(reward);
        _dailyRewardPlayerData.dailyRewardDayDatas.push_back(std::move(copy));
    }
}

void DailyRewardManager::Repair() {
    DailyRewardPlayerData& record = _dailyRewardPlayerData;
    // The set index is settled first, because the days are copied by it and the claimed count is
    // then checked against those days.
    const auto sets = static_cast<std::int32_t>(_dailyRewardDataSO->dailyRewardDataSet.size());
    if (record.dailyRewardDataSetIndex < 0 || record.dailyRewardDataSetIndex >= sets) {
        // The configuration now has fewer sets.
        Persistence::ReportRepairedValue(DailyRewardDataManager::kDataId, "dailyRewardDataSetIndex",
                                         "is " + std::to_string(record.dailyRewardDataSetIndex) + ", a set of " +
                                             std::to_string(sets) +
                                             " that no longer exists; the calendar starts again at set 0");
        // With two sets configured, a saved index of 2 is out of range. The old days belong to a
        // set that is gone, so the count and the days start over along with the index.
        record.dailyRewardDataSetIndex = 0;
        record.lastClaimedDay = 0;
        CopySet(0);
    }
    // Covers a record saved without days; the index is known to be valid by now.
    if (record.dailyRewardDayDatas.empty()) CopySet(record.dailyRewardDataSetIndex);
    const auto days = static_cast<std::int32_t>(record.dailyRewardDayDatas.size());
    if (record.lastClaimedDay < 0 || record.lastClaimedDay > days) {
        Persistence::ReportRepairedValue(DailyRewardDataManager::kDataId, "lastClaimedDay",
                                         "is " + std::to_string(record.lastClaimedDay) + ", outside the set's " +
                                             std::to_string(days) + " days; the set starts at its first day");
        record.lastClaimedDay = 0;
    }
}

// None means there is no usable date: nothing claimed yet, or text that does not parse. The result
// is negative when the clock now stands before the last claim.
std::optional<std::int32_t> DailyRewardManager::DaysSinceLastClaim() const {
    const std::optional<std::string>& text = _dailyRewardPlayerData.lastClaimDate;
    if (!text || text->empty()) return std::nullopt;
    const std::optional<Engine::DateTime> last = Foundation::TimeHandler::ParseDateText(*text);
    if (!last) {
        Engine::Log::Warning(std::string(kLog) + "the last claim date \"" + *text + "\" does not read; no reset");
        return std::nullopt;
    }
    return (Today() - last->Date()).Days();
}

void DailyRewardManager::Init() {
    if (!IsEnabled()) return;
    // The order matters: the record is repaired before the day logic, which may copy a set by the
    // repaired index.
    _dailyRewardPlayerData = GetDailyRewardPlayerData();
    Repair();
    const auto* time = FindOne<Foundation::TimeHandler>();
    // On a later start of the same day, or without a time handler, the ready flag stays as it was
    // saved, so an unclaimed reward is still waiting and a claimed one does not return.
    const bool firstStartOfDay = time && (time->IsDayChanged || time->IsThisFirstSession());
    if (firstStartOfDay) {
        const std::optional<std::int32_t> missed = DaysSinceLastClaim();
        // One day since the claim means it was made yesterday and nothing was missed. A claim on
        // the 10th and a start on the 12th gives 2: the 11th went by, so the set restarts. The set
        // index is kept; only the progress within the set is lost.
        if (_dailyRewardDataSO->resetOnMissedDay && missed && *missed >= 2) {
            Engine::Log::Warning(std::string(kLog) + std::to_string(*missed) +
                                 " days since the last claim; the set starts again at its first day");
            _dailyRewardPlayerData.lastClaimedDay = 0;
            CopySet(_dailyRewardPlayerData.dailyRewardDataSetIndex);
        }
        // A start on the day of a claim (the claim came after a midnight the run passed, or the
        // clock was set back) has had that day's reward.
        if (!missed || *missed > 0) _dailyRewardPlayerData.IsRewardReady = true;
    }
    // Stores the repair, the restart and the ready flag together, before the popup can lead to a
    // claim.
    SavePlayerData();
    // From here on HandPopup may pass the days to a popup; before this the record is not ready to
    // show.
    daysSet_ = true;
    // A calendar made later is handed the days then (HandPopup).
    if (!popupMadeLate_)
        if (IDailyRewardPopup* popup = Popup()) popup->SetView(GetDailyRewardDatas(), GetDay());
    if (IsRewardReady()) QueuePopup();
}

void DailyRewardManager::OnLevelChange(std::int32_t level) {
    (void)level;
    // The level passed in is not used; IsRewardReady asks the level source itself.
    if (!IsRewardReady()) return;
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    // During core play the flow is sent to the meta game first, and the popup is queued after
    // that.
    if (mode && mode->IsInCoreGame()) {
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
        if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) flow->GotoMetaGameplay(nullptr);
    }
    QueuePopup();
}

void DailyRewardManager::QueuePopup() {
    // Init and a level change can both ask; while one request waits, further ones are dropped so
    // the calendar is not queued twice.
    if (popupQueued_) return;
    IDailyRewardPopup* popup = Popup();
    // The queue works on views, so the popup has to be a BaseView as well as the interface. A
    // missing popup also casts to null, so one check below covers both cases.
    auto* view = dynamic_cast<UI::BaseView*>(popup);
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!view || !queue) {
        Engine::Log::Warning(std::string(kLog) + "no popup or no popup queue; the reward waits in the record");
        return;
    }
    // Set before the queue is called: should the callback run during that call, its clearing of
    // the flag still comes last.
    popupQueued_ = true;
    const Engine::Ref<UI::BaseView> shown(view);
    // The turn may come much later, so the callback checks again that the view exists and that a
    // reward is still ready. The flag is cleared first, so every way out allows a new request.
    queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(view), Engine::BindTo(this, [this, shown] {
                                  popupQueued_ = false;
                                  UI::BaseView* target = shown.get();
                                  if (!target) return;
                                  if (!IsRewardReady()) {
                                      // Claimed meanwhile: the turn goes back to the queue.
                                      if (auto* reports = FindOne<UI::IAutoPopupHandler>())
                                          reports->OnPopupClose(target);
                                      return;
                                  }
                                  if (IDailyRewardPopup* calendar = Popup()) {
                                      // The days are handed over again because a claim or a set
                                      // change since queueing may have moved the current day.
                                      calendar->SetView(GetDailyRewardDatas(), GetDay());
                                      calendar->ShowView();
                                  }
                              }));
}

// ---- Claims ----

std::vector<RewardData> DailyRewardManager::ClaimNormalRewards() { return Claim(false); }

std::vector<RewardData> DailyRewardManager::ClaimDoubleRewards() { return Claim(true); }

std::vector<RewardData> DailyRewardManager::Claim(bool doubled) {
    // Only the switch and the ready flag are tested here; the unlock level decides whether the
    // reward is shown. The first claim clears the flag, so a second call returns an empty list.
    if (!IsEnabled() || !_dailyRewardPlayerData.IsRewardReady) {
        Engine::Log::Warning(std::string(kLog) + "no reward is ready; the claim pays nothing");
        return {};
    }
    // The rewards are collected before OnClaimedReward, which moves GetDay on to the next day and
    // may swap in another set.
    std::vector<RewardData> rewards;
    for (const RewardData& reward : TodaysRewards())
        if (IsPayable(reward)) rewards.push_back(reward);
    // The claim is on the disk's way before anything is paid, so the same day is never paid
    // twice, whatever ends the game after this.
    OnClaimedReward();
    AddReward(rewards, CurrencyEarnType::FreeEarn);
    // The second half is booked separately as paid earnings: a doubled reward of 100 is added as
    // 100 FreeEarn and 100 PaidEarn.
    if (doubled) AddReward(rewards, CurrencyEarnType::PaidEarn);
    if (auto* analytics = FindOne<IDailyRewardAnalyticsHandler>())
        analytics->Daily_Bonus_Claimed(doubled ? "Ad" : "Free");
    if (!doubled) return rewards;
    // The returned list describes the full payout, so each reward is entered twice before the
    // merge.
    std::vector<RewardData> twice = rewards;
    twice.insert(twice.end(), rewards.begin(), rewards.end());
    return Persistence::RewardDataUtility::MergeSameRewardDatas(twice);
}

void DailyRewardManager::OnClaimedReward() {
    DailyRewardPlayerData& record = _dailyRewardPlayerData;
    record.IsRewardReady = false;
    record.lastClaimedDay += 1;
    // Only the day is stored; DaysSinceLastClaim reads this text back at a later start.
    record.lastClaimDate = Foundation::TimeHandler::FormatDateText(Today());
    // In a set of 7 days the seventh claim raises the count from 6 to 7, which ends the set: the
    // count returns to 0 and the next set is copied. After the last set the index wraps to 0, so a
    // single set simply repeats.
    if (record.lastClaimedDay >= static_cast<std::int32_t>(record.dailyRewardDayDatas.size())) {
        record.lastClaimedDay = 0;
        record.dailyRewardDataSetIndex += 1;
        const auto sets =
            static_cast<std::int32_t>(_dailyRewardDataSO ? _dailyRewardDataSO->dailyRewardDataSet.size() : 0);
        if (record.dailyRewardDataSetIndex >= sets) record.dailyRewardDataSetIndex = 0;
        CopySet(record.dailyRewardDataSetIndex);
    }
    SavePlayerData();
}

void DailyRewardManager::AddReward(const std::vector<RewardData>& rewards, CurrencyEarnType earnType) {
    if (rewards.empty()) return;
    // Without the reward store nothing is added and no analytics event goes out, although the
    // claim has already been recorded.
    auto* store = Require<Persistence::RewardDataManager>();
    if (!store) return;
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    for (const RewardData& reward : rewards) {
        // The counters move when the reward popup's flights land.
        store->AddRewardValue(reward, false, earnType);
        // A doubled claim comes through here twice, so each currency or energy reward is reported
        // once per half.
        if (analytics && store->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            analytics->ResourceEvent_Source(reward, kAnalyticsItemType, kAnalyticsItemId);
    }
}

void DailyRewardManager::SavePlayerData() {
    // Without a store the record still works in memory for this run, but the progress is not kept.
    if (DailyRewardDataManager* store = Store()) store->SetData(_dailyRewardPlayerData);
}

void DailyRewardManager::HandPopup(IDailyRewardPopup& popup) {
    // Before Init has prepared the days this does nothing; Init or the queued callback supplies
    // them later.
    if (daysSet_) popup.SetView(GetDailyRewardDatas(), GetDay());
}

IDailyRewardPopup* DailyRewardManager::Popup() const {
    // A scene without the popup is a normal case, so callers test for null and the reward stays in
    // the record.
    auto* popup = FindOne<IDailyRewardPopup>();
    if (!popup) Engine::Log::Info(std::string(kLog) + "no daily reward popup in the scene; the view is left out");
    return popup;
}

}  // namespace Orvyn::Feature::DailyReward
