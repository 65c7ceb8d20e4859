/*
 * Drives the pool party event from fan-out steps, view commands and order handler calls, all
 * working on one record reached through record_. Init is the hub: it loads the record, computes
 * the window and then ends, announces, resumes or offers the event. StartEvent fills the record's
 * race, OnPlayerOrderCompleted moves it one milestone on, and EndRace or EndEvent clears it, after
 * which Init must run again to offer a new one. Automatic intro and announcement popups pass
 * through an energy gate before they reach the popup queue. Changes are saved and then signalled,
 * so listeners read the new state through the queries.
 */
#include "features/pool_party/pool_party_manager.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>
#include <utility>

#include "board/grid/board_item_data_handler.h"
#include "board/guidance/discovery_handler.h"
#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/analytics_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "features/event_kit/event_reward_grant.h"
#include "features/event_kit/periodic_schedule.h"
#include "features/pool_party/i_pool_party_views.h"
#include "features/pool_party/pool_party_data_manager.h"
#include "features/pool_party/pool_party_order_handler.h"
#include "features/pool_party/pool_party_race_rules.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::PoolParty {

namespace {

constexpr const char* kLogName = "PoolPartyManager";
constexpr const char* kStart = "Start";
constexpr const char* kEnd = "End";

}  // namespace

// ---- Collaborators ----

PoolPartyDataManager* PoolPartyManager::Store() const { return Require<PoolPartyDataManager>(); }

Engine::RandomSource& PoolPartyManager::Random() const { return random ? *random : Engine::Random::Source(); }

// A scene without a level source counts as level 0, which keeps the event locked for an unlock
// level of 1 or more.
std::int32_t PoolPartyManager::CurrentLevel() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    return levels ? levels->CurrentCoreGameLevel() : 0;
}

// A missing calendar counts as day 0. The day check is strict, so the event stays locked even when
// unlockAtDay is 0.
std::int32_t PoolPartyManager::CalendarDayCount() const {
    const auto* calendar = FindOne<Foundation::TimeHandler>();
    return calendar ? calendar->CalendarDayCount : 0;
}

bool PoolPartyManager::IsInCoreGame() const {
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    return mode && mode->IsInCoreGame();
}

// One in-app purchase is enough to count as paying; without the analytics service the player
// counts as not paying. LoadRaceData stores the answer in the race.
bool PoolPartyManager::IsPayingUser() const {
    const auto* analytics = FindOne<CoreGame::IAnalyticsDataHandler>();
    return analytics && analytics->GetTotalIAPCount() > 0;
}

// Windows, order times and expiry are measured on this clock, and only CheckForStartRace uses
// DeviceNow, so the two must not be swapped freely.
Engine::DateTime PoolPartyManager::Now() { return Foundation::CustomeTimer::GetCurrentTime(); }

Engine::DateTime PoolPartyManager::CustomTime() { return Now(); }

Engine::DateTime PoolPartyManager::DeviceNow() { return Engine::Clocks::Device().LocalNow(); }

void PoolPartyManager::Changed() { onStateChanged.Invoke(); }

// ---- Life ----

void PoolPartyManager::Awake() {
    using namespace CoreGame::FanOutOrder;
    // Nothing is loaded here. record_ stays null until the Init step finds the event unlocked,
    // which is why many methods below test it first.
    CoreGame::RegisterFanOutStep(*this, kPoolPartyManagerInit, [this](const CoreGame::FanOutContext&) { Init(); });
    CoreGame::RegisterFanOutStep(*this, kPoolPartyManagerOnLevelComplete,
                                 [this](const CoreGame::FanOutContext& context) { OnLevelComplete(context.level); });
}

// The flag drops even when the reward store is already gone, so a later Init can register again.
// The spent counter and the waiting popups are left as they are.
void PoolPartyManager::OnDisable() {
    if (!energyListening_) return;
    if (auto* rewards = FindOne<Persistence::RewardDataManager>())
        rewards->DeregisterOnRewardItemChange(Persistence::CurrencyConstants::ENERGY, energyKey_);
    energyListening_ = false;
}

// Init runs many times in a session, and the flag holds the registration to one. Without a reward
// store the flag stays false, so the next Init tries again.
void PoolPartyManager::ListenToEnergy() {
    if (energyListening_) return;
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (!rewards) return;
    // The key is kept in a field because OnDisable needs the same one to deregister.
    energyKey_ = Engine::SignalKey{this, 1};
    rewards->RegisterOnRewardItemChange(
        Persistence::CurrencyConstants::ENERGY, this,
        [this](std::int32_t oldValue, std::int32_t newValue) { OnEnergyChange(oldValue, newValue); }, energyKey_);
    energyListening_ = true;
}

// ---- The game flow ----

void PoolPartyManager::Init() {
    // A locked event returns before LoadData, so no record is created and the window origin is not
    // fixed until the player first qualifies.
    if (!IsEventUnlockedAndEnabled()) return;
    ListenToEnergy();
    LoadData();
    // The window closed over an unfinished race. The end popup comes first and EndEvent follows
    // its showing, or runs at once when there is no view or queue. Returning here keeps the next
    // window from being announced or offered in the same pass.
    if (IsEventExpired() && record_->poolPartyRaceData && !record_->poolPartyRaceData->isRaceCompleted) {
        QueuePopup(PoolPartyPopup::End, Engine::BindTo(this, [this] { EndEvent(); }));
        Changed();
        return;
    }
    onRaceScreenReset.Invoke();
    if (CanAnnouncement()) {
        // The flag is cleared in LoadData once the record's window has passed, so repeated Init
        // calls before one start announce it once. The map button is shown on each pass
        // regardless.
        if (!record_->isEventAnnounced) AnnounceEvent();
        ShowMapButton();
        Changed();
        return;
    }
    if (record_->poolPartyRaceData) {
        if (record_->poolPartyRaceData->isRaceCompleted) {
            if (IsEventExpired()) {
                EndEvent();
                Init();
            }
            isEventRunningRightNow_ = false;
        } else {
            isEventRunningRightNow_ = true;
            if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>())
                sdk->AddRunningEventName(kRunningEventName);
            SetupForJoinedEvent();
        }
        Changed();
        return;
    }
    CheckForStartRace();
    Changed();
}

void PoolPartyManager::OnLevelComplete(std::int32_t) {
    // LoadData always leaves record_ pointing at something, so after the first successful load
    // this does nothing.
    if (!record_) Init();
}

void PoolPartyManager::LoadData() {
    PoolPartyDataManager* store = Store();
    record_ = store ? store->GetSavedData() : nullptr;
    const Engine::DateTime now = Now();
    const std::int32_t hours = poolPartyDataSO ? poolPartyDataSO->durationHours : 0;
    const std::int32_t gap = poolPartyDataSO ? poolPartyDataSO->eventGapHours : 0;
    // Windows repeat from the record's first start, or from now when there is no record yet. With
    // 48 hours of duration and a gap of 24, a window opens every 72 hours.
    const MetaGame::EventKit::EventWindow window =
        MetaGame::EventKit::PeriodicSchedule::ForWholeHours(record_ ? record_->firstEventStartTime : now, hours, gap);
    eventStartTime_ = window.start;
    eventEndTime_ = window.end;
    // This must follow the window calculation, because EndEvent copies eventStartTime_ into the
    // record. A record that still holds a race keeps its old window, so Init can see that it
    // expired and close the race properly.
    if (record_ && record_->currentEventEndTime < now) {
        record_->isEventAnnounced = false;
        record_->isAvailableEventLogged = false;
        record_->currentIterationRaceNumber = 0;
        if (!record_->poolPartyRaceData) EndEvent();
    }
    if (!record_) {
        // The first window starts at the moment the player qualifies, and that same moment becomes
        // the origin of later windows.
        PoolPartySavedData fresh;
        fresh.firstEventStartTime = now;
        fresh.currentEventStartTime = now;
        fresh.currentEventEndTime = now.AddHours(hours);
        // The pointer is read back from the store so that later edits reach the store's own record
        // and not the local copy, which dies with this block.
        if (store) {
            store->SetSavedData(fresh);
            record_ = store->GetSavedData();
        }
        if (!record_) {
            // Without its store the event still runs this session, saving nothing.
            unsavedRecord_ = fresh;
            record_ = &unsavedRecord_;
        }
    }
    SaveData();
    // The snapshot is rebuilt on each load. Order numbers count from 1, so milestone index 2 is
    // reported as order 3, and -1 marks an order that has no time taken yet.
    const PoolPartyRaceData* race = RaceData();
    if (race && !race->isRaceCompleted && !IsCurrentOrderTimedOut())
        SetSnapshot(race->currentMileStoneIndex + 1, kStart, race->currentMilestoneData.GetTimeGivenMinutes(), -1);
    else
        ResetSnapshot();
}

void PoolPartyManager::AnnounceEvent() {
    // The flag is set and saved before the popup is registered, so an Init that runs while the
    // popup still waits for energy does not register a second one.
    record_->isEventAnnounced = true;
    SaveData();
    RegisterOnAutoPopUpIntroView(Engine::BindTo(this, [this] { AddAnnouncementViewToAutoPopupList(); }));
}

void PoolPartyManager::CheckForStartRace() {
    // The start check reads the device's clock, as the event always has; the orders read the
    // game clock.
    const Engine::DateTime device = DeviceNow();
    // Both ends of the window count as inside. Outside it the method leaves the running flag, the
    // map button and the intro untouched.
    if (device < eventStartTime_ || eventEndTime_ < device) return;
    isEventRunningRightNow_ = true;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->AddRunningEventName(kRunningEventName);
    ShowMapButton();
    RegisterOnAutoPopUpIntroView(Engine::BindTo(this, [this] { AddIntroViewToAutoPopupList(); }));
    // Availability is reported once per window; LoadData and EndEvent clear the flag when a window
    // is over.
    if (!record_->isAvailableEventLogged) {
        analytics_.PoolParty_Available();
        record_->isAvailableEventLogged = true;
        SaveData();
    }
}

void PoolPartyManager::SetupForJoinedEvent() { ShowMapButton(); }

// ---- Queries ----

bool PoolPartyManager::IsEventUnlockedAndEnabled() const {
    if (!poolPartyDataSO || !poolPartyDataSO->isEnable) return false;
    // This query is called often, so the error is logged only the first time. The flag is mutable
    // because the method is const.
    if (!poolPartyDataSO->HasBots()) {
        if (!botsMissingReported_) {
            botsMissingReported_ = true;
            Engine::Log::Error(std::string(kLogName) +
                               ": the data asset names no bot profile ids or no bot frames; pool party is off");
        }
        return false;
    }
    // The level test includes its bound and the day test does not: with unlockAtDay 3 the event
    // opens when the calendar count reaches 4.
    return CurrentLevel() >= poolPartyDataSO->unlockAtLevel && poolPartyDataSO->unlockAtDay < CalendarDayCount();
}

bool PoolPartyManager::IsEventRunning() const {
    const Engine::DateTime now = Now();
    // MinValue marks a record window that was never set, and only then does the computed window
    // decide. The two can differ while an expired race is still waiting to be closed.
    if (record_ && record_->currentEventStartTime != Engine::DateTime::MinValue() &&
        record_->currentEventEndTime != Engine::DateTime::MinValue())
        return IsEventUnlockedAndEnabled() && record_->currentEventStartTime <= now &&
               now <= record_->currentEventEndTime;
    return IsEventUnlockedAndEnabled() && eventStartTime_ <= now && now <= eventEndTime_;
}

bool PoolPartyManager::IsEventExpired() const { return record_ && record_->currentEventEndTime < Now(); }

Engine::DateTime PoolPartyManager::AnnouncementTime() const {
    // Without a data asset the lead is 0 hours, so this equals the start and CanAnnouncement can
    // never hold. With a lead of 2 and a start at 12:00, the announcement span lies strictly
    // between 10:00 and 12:00.
    return eventStartTime_.AddHours(-(poolPartyDataSO ? poolPartyDataSO->announcementHour : 0));
}

bool PoolPartyManager::CanAnnouncement() const {
    const Engine::DateTime now = Now();
    return AnnouncementTime() < now && now < eventStartTime_;
}

bool PoolPartyManager::IsRaceStarted() const { return RaceData() != nullptr; }

bool PoolPartyManager::IsRaceCompleted() const {
    const PoolPartyRaceData* race = RaceData();
    return race && race->isRaceCompleted;
}

const MilestoneData* PoolPartyManager::GetCurrentMilestoneData() const {
    const PoolPartyRaceData* race = RaceData();
    return race ? &race->currentMilestoneData : nullptr;
}

bool PoolPartyManager::IsCurrentOrderTimedOut() const {
    const MilestoneData* milestone = GetCurrentMilestoneData();
    // The comparison is strict, so an order still counts as alive at its exact end time.
    return milestone && milestone->endTime < Now();
}

bool PoolPartyManager::CanShowOrder() const {
    return IsEventRunning() && IsRaceStarted() && !IsRaceCompleted() && !IsCurrentOrderTimedOut();
}

bool PoolPartyManager::CanShowCoreIcon() const {
    // In a running window the icon also shows before the player has joined. Outside it, only an
    // unfinished race keeps the icon.
    if (IsEventRunning()) return !IsRaceCompleted();
    return IsRaceStarted() && !IsRaceCompleted();
}

double PoolPartyManager::GetCurrentOrderTimeInMinutes() const {
    const MilestoneData* milestone = GetCurrentMilestoneData();
    return milestone ? milestone->GetTimeGivenMinutes() : 0.0;
}

std::int32_t PoolPartyManager::GetOrderTimeInMinutes(std::int32_t milestoneIndex) const {
    return poolPartyDataSO ? poolPartyDataSO->GetOrderTimeInMinutes(milestoneIndex) : 0;
}

std::int32_t PoolPartyManager::GetRemainingOrderCount() const {
    const PoolPartyRaceData* race = RaceData();
    return CanShowOrder() && race && race->currentMileStoneIndex < MAX_MILESTONE_COUNT ? 1 : 0;
}

bool PoolPartyManager::CanResetNSecEventData() const {
    return !IsRaceStarted() || IsRaceCompleted() || IsCurrentOrderTimedOut();
}

// ---- What the views draw ----

const PoolPartySavedData* PoolPartyManager::SavedData() const { return record_; }

const PoolPartyRaceData* PoolPartyManager::RaceData() const {
    return record_ && record_->poolPartyRaceData ? &*record_->poolPartyRaceData : nullptr;
}

std::int32_t PoolPartyManager::PlayerMilestoneIndex() const {
    const PoolPartyRaceData* race = RaceData();
    return race ? std::clamp(race->currentMileStoneIndex, 0, MAX_MILESTONE_COUNT) : 0;
}

std::int32_t PoolPartyManager::PlayersRemainingAt(std::int32_t milestoneIndex) const {
    const PoolPartyRaceData* race = RaceData();
    if (!race || race->playerRemainingOnMilestone.empty()) return MAX_PLAYER_COUNT;
    // The index is clamped to the stored list and not to a constant, so a shorter list still gives
    // a valid entry.
    const auto last = static_cast<std::int32_t>(race->playerRemainingOnMilestone.size()) - 1;
    return race->playerRemainingOnMilestone[static_cast<std::size_t>(std::clamp(milestoneIndex, 0, last))];
}

std::int32_t PoolPartyManager::WinnerCount() const {
    const PoolPartyRaceData* race = RaceData();
    return race && !race->playerRemainingOnMilestone.empty() ? race->playerRemainingOnMilestone.back() : 0;
}

std::int32_t PoolPartyManager::GrandPrize() const { return poolPartyDataSO ? poolPartyDataSO->energyRewardCount : 0; }

std::int32_t PoolPartyManager::PlayerRewardAmount() const {
    return PoolPartyRaceRules::PrizeShare(GrandPrize(), WinnerCount());
}

const std::vector<BotData>& PoolPartyManager::ShownBots() const {
    // A static empty list lets the method return a reference that stays valid when there is no
    // race.
    static const std::vector<BotData> none;
    const PoolPartyRaceData* race = RaceData();
    return race ? race->botDataList : none;
}

// ---- The energy threshold ----

bool PoolPartyManager::IsEnergyThresholdReached() const {
    // Without a data asset the threshold is 0, so actions run at once and never wait.
    return energySpendOnSession_ >= (poolPartyDataSO ? poolPartyDataSO->autoTriggerdaySpendEnergy : 0);
}

void PoolPartyManager::RegisterOnAutoPopUpIntroView(std::function<void()> action) {
    if (!action) return;
    if (!IsEnergyThresholdReached()) {
        autoPopUpIntroView_.push_back(std::move(action));
        return;
    }
    action();
}

void PoolPartyManager::ClearOnAutoPopUpIntroViewAction() { autoPopUpIntroView_.clear(); }

void PoolPartyManager::OnEnergyChange(std::int32_t oldValue, std::int32_t newValue) {
    Engine::Log::Info("OnEnergyChange: " + std::to_string(newValue) + " " + std::to_string(oldValue));
    // Gains and unchanged values are ignored. A change from 30 to 25 adds 5 to the counter, and a
    // later refill takes nothing back.
    if (newValue >= oldValue) return;
    energySpendOnSession_ += oldValue - newValue;
    if (!IsEnergyThresholdReached() || autoPopUpIntroView_.empty()) return;
    // The list is emptied before the actions run, since an action may register or clear waiting
    // popups and would otherwise change the vector under the loop. The clear that follows gives
    // the moved-from vector a known state.
    std::vector<std::function<void()>> waiting = std::move(autoPopUpIntroView_);
    autoPopUpIntroView_.clear();
    for (const std::function<void()>& action : waiting) action();
}

// ---- Popups ----

void PoolPartyManager::QueuePopup(PoolPartyPopup popup, std::function<void()> afterShow) {
    // The view is looked up now to serve as the queue entry, and the views are looked up again
    // when the popup opens, as that may happen much later. The afterShow action runs once the
    // popup has been shown, not when it closes.
    auto* views = FindOne<IPoolPartyViews>();
    UI::BaseView* view = views ? views->PopupView(popup) : nullptr;
    auto open = Engine::BindTo(this, [this, popup, afterShow] {
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
        if (auto* shown = FindOne<IPoolPartyViews>()) shown->ShowPopup(popup);
        if (afterShow) afterShow();
    });
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!view || !queue) {
        // Nothing to show it on: what the popup leads to still happens.
        if (afterShow) afterShow();
        return;
    }
    queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(view), open);
}

void PoolPartyManager::AddIntroViewToAutoPopupList() { QueuePopup(PoolPartyPopup::Intro); }

void PoolPartyManager::AddAnnouncementViewToAutoPopupList() { QueuePopup(PoolPartyPopup::Announcement); }

// ---- The map button ----

void PoolPartyManager::ShowMapButton() {
    // The early return keeps a repeated call from signalling a change that did not happen.
    if (isMapButtonShown_) return;
    isMapButtonShown_ = true;
    Changed();
}

void PoolPartyManager::HideMapButton() {
    if (!isMapButtonShown_) return;
    isMapButtonShown_ = false;
    Changed();
}

// ---- Countdown ----

void PoolPartyManager::StartEventCountdownCO() {
    // Only one countdown may run, or each would call Init when it finishes.
    if (countdown_ && countdown_.IsRunning()) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(EventCountdownCO(eventStartTime_));
}

// The target time is held by the coroutine, so a window computed later does not move a countdown
// already under way. A time that has already passed skips the waiting.
Engine::Routine PoolPartyManager::EventCountdownCO(Engine::DateTime endTime) {
    while (Now() < endTime) co_await Engine::WaitForSeconds(1.0);
    Init();
}

// ---- The race ----

void PoolPartyManager::StartEvent() {
    if (!record_) return;
    LoadRaceData();
    if (!record_->poolPartyRaceData) return;
    InitializeOrderOnBoard();
    // The number starts from 0 in each window, so the first race is reported as 1. EndRace keeps
    // it, so joining again after a failed race is reported as 2.
    record_->currentIterationRaceNumber += 1;
    analytics_.PoolParty_Race_Started(record_->currentIterationRaceNumber);
    SaveData();
    Changed();
}

void PoolPartyManager::InitializeOrderOnBoard() {
    // Outside the core game there is no board to fill, so the race keeps its order in the record
    // alone.
    if (!IsInCoreGame()) return;
    if (auto* handler = FindOne<PoolPartyOrderHandler>()) handler->InitializeData();
}

void PoolPartyManager::LoadRaceData() {
    // A race in progress is never redrawn; its field, bots and order stay as they were saved.
    if (record_->poolPartyRaceData) return;
    PoolPartyRaceData race;
    race.currentMileStoneIndex = 0;
    // The paying state is fixed for the whole race. Later milestones read it from here, so a
    // purchase midway does not change the tiers asked for.
    race.isPayingUser = IsPayingUser();
    race.currentMilestoneData = GetMilestoneData(0, race.isPayingUser);
    race.playerRemainingOnMilestone = GetPlayerRemainingForAllMilestone(race.isPayingUser);
    race.isRaceCompleted = false;
    race.botDataList =
        poolPartyDataSO ? poolPartyDataSO->GetBotDataList(kStartBotCount, Random()) : std::vector<BotData>{};
    // This is read before the race is moved into the record, because the local must not be relied
    // on afterwards.
    const double given = race.currentMilestoneData.GetTimeGivenMinutes();
    record_->poolPartyRaceData = std::move(race);
    SaveData();
    SetSnapshot(1, kStart, given, -1);
}

std::vector<std::int32_t> PoolPartyManager::GetPlayerRemainingForAllMilestone(bool isPayingUser) {
    // The winner count is drawn first and DrawField builds the field from it. Both use the same
    // random source, so swapping the order changes the outcome of a scripted source.
    const std::int32_t winners = poolPartyDataSO ? poolPartyDataSO->GetRewardAmount(isPayingUser, Random()) : 0;
    return PoolPartyRaceRules::DrawField(winners, Random());
}

MilestoneData PoolPartyManager::GetMilestoneData(std::int32_t milestoneIndex, bool isPayingUser) {
    MilestoneData milestone;
    milestone.orderData.orderId = kOrderIdPrefix + std::to_string(milestoneIndex);
    milestone.orderData.customerType = CoreGame::CustomerType::PoolPartyGirl;
    if (poolPartyDataSO)
        milestone.orderData.itemIds =
            GetItemIds(poolPartyDataSO->OrderTierDataGetTierData(milestoneIndex, isPayingUser));
    milestone.orderData.rewardDatas = {Foundation::RewardData(kOrderReward, 1)};
    const Engine::DateTime now = Now();
    const Engine::DateTime configured = now.AddMinutes(GetOrderTimeInMinutes(milestoneIndex));
    // The order never outlasts the window: it ends a second before the window does.
    const Engine::DateTime windowEnd = record_ ? record_->currentEventEndTime.AddSeconds(-1) : configured;
    milestone.startTime = now;
    // An order configured for 60 minutes but made 30 minutes before the window closes ends after
    // 29 minutes and 59 seconds.
    milestone.endTime = std::min(configured, windowEnd);
    milestone.TimeGivenMinutes = milestone.GetTimeGivenMinutes();
    return milestone;
}

std::vector<KestrunFramework::ComponentId> PoolPartyManager::GetItemIds(const OrderTierData& tiers) {
    std::vector<KestrunFramework::ComponentId> ids;
    // Each tier gives one entry in the same order, even if no item is found and the id is empty.
    // Every slot draws its own shuffle, so two equal tiers may get different items or the same
    // one.
    for (std::int32_t tier : tiers.itemTierNumbers) ids.emplace_back(GetItemIdForTier(tier));
    return ids;
}

std::string PoolPartyManager::GetItemIdForTier(std::int32_t tier) {
    const auto* catalogue = FindOne<CoreGame::BoardItemDataHandler>();
    const auto* discovery = FindOne<CoreGame::DiscoveryHandler>();
    if (!catalogue || !poolPartyDataSO) return {};
    std::unordered_set<std::string> excludedCategories;
    std::unordered_set<std::string> excludedItems;
    for (const auto& id : poolPartyDataSO->excludeCategoryIds) excludedCategories.insert(id.stringId);
    for (const auto& id : poolPartyDataSO->excludeItemIds) excludedItems.insert(id.stringId);
    std::vector<std::string> chains = catalogue->GetServableChainCategoryList();
    Engine::RandomSource& draws = Random();
    // A Fisher-Yates shuffle: with three chains it swaps slot 2 with one of 0 to 2, then slot 1
    // with one of 0 to 1. The clamp keeps an out-of-range draw from indexing past the list. Both
    // searches below walk this order, so it alone makes the choice random.
    for (auto i = static_cast<std::int32_t>(chains.size()) - 1; i >= 1; --i) {
        const std::int32_t j = std::clamp(draws.Range(0, i + 1), 0, i);
        std::swap(chains[static_cast<std::size_t>(i)], chains[static_cast<std::size_t>(j)]);
    }
    // Without a discovery handler nothing counts as discovered, so both searches come up empty and
    // the slot gets an empty id.
    const auto discovered = [discovery](const std::string& id) {
        return discovery && discovery->IsItemAlreadyDiscoverd(id);
    };
    // The chains an order may ask of: not excluded, and made by a source the player has.
    std::vector<Engine::Ref<CoreGame::CategoryDataSO>> open;
    for (const std::string& categoryId : chains) {
        if (excludedCategories.contains(categoryId)) continue;
        Engine::Ref<CoreGame::CategoryDataSO> chain = catalogue->GetCategoryDataSO(categoryId);
        // Chains without a source or items are dropped here, because the front and back calls that
        // follow need non-empty lists.
        if (!chain || chain->obtainFromIds.empty() || chain->ItemDatas().empty()) continue;
        if (!discovered(chain->obtainFromIds.front().stringId)) continue;
        open.push_back(chain);
    }
    // The tier asked for, else the nearest lower one: an empty id is an order nothing can serve.
    for (std::int32_t wanted = tier; wanted >= 1; --wanted) {
        // Every open chain is tried at one tier before the tier drops. If tier 5 is wanted and the
        // longest open chain ends at 4, the first pass finds nothing and the second takes a tier 4
        // item.
        for (const auto& chain : open) {
            const auto& items = chain->ItemDatas();
            // The last item is taken as the chain's highest level, so this relies on chains being
            // listed in rising order.
            if (!items.back() || items.back()->level < wanted) continue;
            const Engine::Ref<CoreGame::BaseItemDataSO> item =
                catalogue->GetBaseItemDataSO(chain->categoryId.stringId, wanted);
            if (item && !excludedItems.contains(item->itemId.stringId)) return item->itemId.stringId;
        }
    }
    // Else any servable item the player has already seen.
    for (const std::string& categoryId : chains) {
        // This search gives up the tier and the source check but still honours both exclusion
        // lists, and the item itself must have been discovered.
        if (excludedCategories.contains(categoryId)) continue;
        const Engine::Ref<CoreGame::CategoryDataSO> chain = catalogue->GetCategoryDataSO(categoryId);
        if (!chain) continue;
        for (const auto& item : chain->ItemDatas())
            if (item && !excludedItems.contains(item->itemId.stringId) && discovered(item->itemId.stringId))
                return item->itemId.stringId;
    }
    Engine::Log::Error(std::string(kLogName) + ": no servable item for tier " + std::to_string(tier) +
                       "; the order asks for nothing in that slot");
    return {};
}

void PoolPartyManager::OnPlayerOrderCompleted() {
    if (!record_ || !record_->poolPartyRaceData) return;
    PoolPartyRaceData& race = *record_->poolPartyRaceData;
    // Listeners get a reference to the live race before the index moves, so they must copy what
    // they want to keep. They must not end the race here, since the reference is used again below.
    onOrderCompleted.Invoke(race);
    race.currentMileStoneIndex += 1;
    analytics_.PoolParty_Order_Served(record_->currentIterationRaceNumber, race.currentMileStoneIndex);
    // Serving the seventh order takes the index from 6 to 7, which ends the race. No further order
    // is made and the bots are not shrunk.
    if (race.currentMileStoneIndex > MAX_MILESTONE_COUNT - 1) {
        OnRaceCompleted();
    } else {
        RemoveBotDataFromList(race.currentMileStoneIndex, race.currentMileStoneIndex - 1);
        race.currentMilestoneData = GetMilestoneData(race.currentMileStoneIndex, race.isPayingUser);
        SetSnapshot(race.currentMileStoneIndex + 1, kStart, race.currentMilestoneData.GetTimeGivenMinutes(), -1);
    }
    // One save covers both branches. For the last order, onRaceCompleted has already fired before
    // this save and before onRaceAdvanced.
    SaveData();
    onRaceAdvanced.Invoke();
    Changed();
}

void PoolPartyManager::RemoveBotDataFromList(std::int32_t currentIndex, std::int32_t previousIndex) {
    if (!record_ || !record_->poolPartyRaceData) return;
    PoolPartyRaceData& race = *record_->poolPartyRaceData;
    PoolPartyRaceRules::ShrinkBots(race.botDataList, race.playerRemainingOnMilestone, currentIndex, previousIndex,
                                   Random());
}

void PoolPartyManager::OnTimeUpShown() {
    const PoolPartyRaceData* race = RaceData();
    // After the seventh order there is no further milestone to shrink to.
    if (!race || race->isRaceCompleted || race->currentMileStoneIndex >= MAX_MILESTONE_COUNT) return;
    // Only the shown bots move on; the player's index stays. A player who fails at index 2 sees
    // the bots shrink from field 2 to field 3.
    RemoveBotDataFromList(race->currentMileStoneIndex + 1, race->currentMileStoneIndex);
    SaveData();
}

// Expects a race in the record whose index has already been advanced, as OnPlayerOrderCompleted
// leaves it, and relies on that caller to save.
void PoolPartyManager::OnRaceCompleted() {
    HideMapButton();
    GiveReward();
    PoolPartyRaceData& race = *record_->poolPartyRaceData;
    race.isRaceCompleted = true;
    isEventRunningRightNow_ = false;
    const MilestoneData& last = race.currentMilestoneData;
    // The index already counts the served order, so it is sent without adding 1 and reads 7. The
    // time taken covers the last order alone, not the whole race.
    SetSnapshot(race.currentMileStoneIndex, kEnd, last.GetTimeGivenMinutes(), (Now() - last.startTime).TotalMinutes());
    onRaceCompleted.Invoke(PlayerRewardAmount());
}

void PoolPartyManager::GiveReward() {
    const std::int32_t amount = PlayerRewardAmount();
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    // A missing reward store does not stop the race from completing; the amount is still signalled
    // to listeners.
    if (!rewards) {
        Engine::Log::Error(std::string(kLogName) + ": no reward store in the scene; the prize is not granted");
        return;
    }
    MetaGame::EventKit::EventRewardGrant::Grant(*rewards, FindOne<Foundation::AnalyticsManager>(),
                                                Foundation::RewardData(Persistence::CurrencyConstants::ENERGY, amount),
                                                false, kResourceItemType, kResourceItemId);
}

void PoolPartyManager::OnPlayerOrderServeAnimationComplete() {
    const PoolPartyRaceData* race = RaceData();
    const auto& triggers = poolPartyDataSO ? poolPartyDataSO->autoTriggerMileStoneIndex : std::vector<std::int32_t>{};
    // The index was advanced when the order was served, so the trigger list is matched against
    // orders served: a 1 means after the first order.
    if (race && std::find(triggers.begin(), triggers.end(), race->currentMileStoneIndex) != triggers.end())
        QueuePopup(PoolPartyPopup::RaceScreenForCompletedOrder);
    else
        Changed();
    InitializeOrderOnBoard();
}

void PoolPartyManager::OnOrderTimeUp() {
    // The record is not touched. The timed-out race stays until the failure is dismissed or the
    // event ends.
    onOrderTimedOut.Invoke();
    Changed();
}

void PoolPartyManager::OnFailedRaceDismissed() {
    // With the window over there is nothing to join again, so the race is left for the
    // end-of-event path in Init.
    if (IsEventExpired()) return;
    RestartRace();
}

void PoolPartyManager::OnEndViewHidden() {
    HideMapButton();
    // The race must be cleared before Init runs, or Init would find the expired, unfinished race
    // again and queue the end popup once more.
    EndEvent();
    Init();
}

void PoolPartyManager::EndRace() {
    if (!record_) return;
    // Only the race goes. The window, the announcement flag and the race number stay, so the
    // player can join again in the same window.
    record_->poolPartyRaceData.reset();
    SaveData();
    ResetSnapshot();
    Changed();
}

void PoolPartyManager::EndEvent() {
    if (!record_) return;
    isEventRunningRightNow_ = false;
    EndRace();
    // The record takes over the window last computed by LoadData, so that must have run first.
    // EndRace above has already signalled with the old window, and the Changed call at the end
    // lets listeners read the new one.
    record_->currentEventStartTime = eventStartTime_;
    record_->currentEventEndTime = eventStartTime_.AddHours(poolPartyDataSO ? poolPartyDataSO->durationHours : 0);
    record_->isAvailableEventLogged = false;
    record_->currentIterationRaceNumber = 0;
    SaveData();
    onEventEnded.Invoke();
    Changed();
}

void PoolPartyManager::RestartRace() {
    // This replaces the counter and does not add to it. It must come before Init, which registers
    // the intro: with a threshold of 10 the intro is queued at once, with 20 another 10 energy
    // must be spent.
    energySpendOnSession_ = kEnergyAfterFailedRace;
    EndRace();
    Init();
}

void PoolPartyManager::OnEventTimeExpired() {
    isEventRunningRightNow_ = false;
    Changed();
}

void PoolPartyManager::SaveData() {
    if (!record_) return;
    if (record_->poolPartyRaceData) {
        MilestoneData& milestone = record_->poolPartyRaceData->currentMilestoneData;
        // The stored minutes are derived from the milestone's times, so they are refreshed before
        // each save to stay in step with them.
        milestone.TimeGivenMinutes = milestone.GetTimeGivenMinutes();
    }
    // The fallback record lives in this object and not in the store, so there is nothing to write.
    if (record_ == &unsavedRecord_) return;
    if (PoolPartyDataManager* store = Store()) store->Save();
}

// ---- The SDK's race snapshot ----

void PoolPartyManager::SetSnapshot(std::int32_t orderNumber, const std::string& status, double minutesGiven,
                                   double minutesTaken) {
    // The sink is optional; without one the race runs the same and no snapshot is kept.
    if (auto* sink = FindOne<IPoolPartySnapshotSink>())
        sink->SetPoolPartyDataNsecEvent(orderNumber, status, minutesGiven, minutesTaken);
}

void PoolPartyManager::ResetSnapshot() {
    if (auto* sink = FindOne<IPoolPartySnapshotSink>()) sink->ResetPoolPartyDataNsecEvent();
}

}  // namespace Orvyn::Feature::PoolParty
