/*
 * Runs the timed tile breaker event from announcement to reset: spent energy earns hammers,
 * hammers break tiles, and a cleared board grants its cloche gift. Init loads the record and picks
 * the phase; it runs as a fan-out step, at the unlock level and again after a reset. The phases
 * share record_, which points at the data held by TileBreakerDataManager, so it must be dropped
 * when that data is cleared. A tap goes from TapTile through OnItemUnlocked to OnAllItemUnlocked,
 * which asks for the next board or ends the event. The ending passes through OnEndEvent, EndEvent,
 * EndViewStep and ResetData in that order.
 */
#include "features/tile_breaker/tile_breaker_manager.h"

#include <algorithm>
#include <utility>

#include "content/orders/long_order/story_services.h"
#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "features/tile_breaker/i_tile_breaker_analytics.h"
#include "features/tile_breaker/i_tile_breaker_views.h"
#include "features/tile_breaker/tile_breaker_data_manager.h"
#include "features/tile_breaker/tile_breaker_placement.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::TileBreaker {

namespace {

// Calling an empty std::function throws, so an action that was not given is skipped.
void Run(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

// ---- Collaborators ----

TileBreakerDataManager* TileBreakerManager::Store() const { return FindOne<TileBreakerDataManager>(); }
// Looked up anew on each call and null when the scene has none. Callers check the result, and
// steps that would wait for an animation or a closed screen go on directly without views, so the
// event's state advances without any UI.
ITileBreakerViews* TileBreakerManager::Views() const { return FindOne<ITileBreakerViews>(); }
ITileBreakerAnalytics* TileBreakerManager::Analytics() const { return FindOne<ITileBreakerAnalytics>(); }

bool TileBreakerManager::IsInCoreGame() const {
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    return mode && mode->IsInCoreGame();
}

void TileBreakerManager::Changed() { onStateChanged.Invoke(); }

// ---- Life ----

void TileBreakerManager::Awake() {
    using namespace CoreGame::FanOutOrder;
    // Nothing is loaded in Awake itself: the record is first read when the Init step of the
    // fan-out runs.
    CoreGame::RegisterFanOutStep(*this, kTileBreakerManagerInit, [this](const CoreGame::FanOutContext&) { Init(); });
    CoreGame::RegisterFanOutStep(*this, kTileBreakerManagerOnLevelChange,
                                 [this](const CoreGame::FanOutContext& context) { OnLevelChange(context.level); });
    CoreGame::RegisterFanOutStep(*this, kTileBreakerManagerOnCoreGamePlayStart,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayStart(); });
    CoreGame::RegisterFanOutStep(*this, kTileBreakerManagerOnCoreGamePlayExit,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayExit(); });
}

// The task handler captures this, so a registration left in the task engine would call into a
// destroyed manager.
void TileBreakerManager::OnDestroy() { StopListening(); }

void TileBreakerManager::Update() {
    // The end is a deadline on the game clock, looked at once a second: a wait in frame time
    // stood still while the game was in the background, and the event ran on past its end.
    if (!endTimerOn_) return;
    // Unscaled time keeps the once-a-second check going when the game's time scale is 0.
    secondsSinceCheck_ += Engine::Time::unscaledDeltaTime();
    if (secondsSinceCheck_ < 1.0f) return;
    secondsSinceCheck_ = 0;
    if (!tileBreakerEventDataSO ||
        Foundation::CustomeTimer::GetCurrentUtcTime() + clockOffset_ < tileBreakerEventDataSO->eventEndDate)
        return;
    // Cleared before the call so that the end fires once. The last-chance path of OnEndEvent
    // leaves the timer alone, and with the flag still set it would queue its popup again every
    // second.
    endTimerOn_ = false;
    OnEndEvent();
}

// With the game clock at 15:00 and UTC at 12:00 the offset is 3 hours, so an eventEndDate of 18:00
// is reached at 15:00 UTC. The event's dates are therefore read as game clock time.
void TileBreakerManager::StartEndTimer() {
    endTimerOn_ = true;
    secondsSinceCheck_ = 0;
    // The game clock's zone offset is fixed for the run: each check reads the UTC clock moved by
    // it, which costs an idle frame nothing (the local reading asks the preferences each time).
    clockOffset_ = CustomTime() - Foundation::CustomeTimer::GetCurrentUtcTime();
}

// ---- The window ----

Engine::DateTime TileBreakerManager::CustomTime() const { return Foundation::CustomeTimer::GetCurrentTime(); }

// The start moved back by announcementHour: a start at 12:00 with 24 hours gives 12:00 the day
// before. An unset start date stays MinValue, with nothing subtracted from it.
Engine::DateTime TileBreakerManager::AnnouncementTime() const {
    if (!tileBreakerEventDataSO || tileBreakerEventDataSO->eventStartDate == Engine::DateTime::MinValue())
        return Engine::DateTime::MinValue();
    return tileBreakerEventDataSO->eventStartDate.AddHours(-tileBreakerEventDataSO->announcementHour);
}

// Both bounds are exclusive. With an unset start date the upper bound is MinValue, so no
// announcement is due.
bool TileBreakerManager::CanAnnouncement() const {
    if (!tileBreakerEventDataSO) return false;
    const Engine::DateTime now = CustomTime();
    return now > AnnouncementTime() && now < tileBreakerEventDataSO->eventStartDate;
}

// Looks at the window and the switch only; the player's level is added in IsEventRunning. At
// exactly eventEndDate the event is already over, which agrees with the >= checks in Update and
// OnEnergySpendTaskUpdate.
bool TileBreakerManager::IsEventActive() const {
    if (!tileBreakerEventDataSO || !tileBreakerEventDataSO->isEnable) return false;
    const Engine::DateTime now = CustomTime();
    return tileBreakerEventDataSO->eventStartDate < now && now < tileBreakerEventDataSO->eventEndDate;
}

// Without a level source the level counts as 0, so any unlockLevel above 0 keeps the event locked.
// Missing event data also counts as locked.
bool TileBreakerManager::IsLocked() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    const std::int32_t level = levels ? levels->CurrentCoreGameLevel() : 0;
    return !tileBreakerEventDataSO || level < tileBreakerEventDataSO->unlockLevel;
}

bool TileBreakerManager::IsEventRunning() const { return IsEventActive() && !IsLocked(); }

// The id alone is not enough: the same eventId run again with another start date is a different
// event, and its old record must not be resumed.
bool TileBreakerManager::IsSameEvent() const {
    return record_ && tileBreakerEventDataSO && record_->eventId == tileBreakerEventDataSO->eventId &&
           record_->eventStartDate == tileBreakerEventDataSO->eventStartDate;
}

// A record left from another event, or no event data at all, gives a time one hour ago, so a
// caller that compares it with the clock sees that run as over.
Engine::DateTime TileBreakerManager::GetCurrentEventEndDate() const {
    if (!tileBreakerEventDataSO) return CustomTime().AddHours(-1);
    if (!record_ || IsSameEvent()) return tileBreakerEventDataSO->eventEndDate;
    return CustomTime().AddHours(-1);
}

// The time is up, but the run is neither completed nor closed and at least one hammer is left to
// spend.
bool TileBreakerManager::IsLastChance() const {
    return record_ && !IsEventRunning() && !record_->isEventCompleted && !record_->isEventEnd && GetHammerCount() >= 1;
}

// ---- The record ----

TileBreakerPlayerData TileBreakerManager::NewRecord() const {
    // The run count comes from the manager's eventRunCount, which LoadRecord and ResetData set
    // before the old record goes. The energy session starts at the moment the record is made.
    TileBreakerPlayerData record;
    record.eventId = tileBreakerEventDataSO ? tileBreakerEventDataSO->eventId : 0;
    record.eventStartDate = tileBreakerEventDataSO ? tileBreakerEventDataSO->eventStartDate : Engine::DateTime::MinValue();
    record.currentTokenData = Foundation::RewardData(eventTokenId, kStartingHammers);
    record.eventRunCount = eventRunCount;
    ResetEnergySession(record);
    return record;
}

// Starts a new energy count and moves to the next session number, which selects the hammer rewards
// in OnEnergySpendTaskUpdate. A daySessionCount of 2 becomes 3, or 0 when the calendar reports a
// first session; the increment has to come first for the 0 to hold.
void TileBreakerManager::ResetEnergySession(TileBreakerPlayerData& record) const {
    record.energySpendCount = 0;
    record.lastEnegySpendResetTime = CustomTime();
    record.daySessionCount += 1;
    const auto* calendar = FindOne<Foundation::TimeHandler>();
    if (calendar && calendar->IsThisFirstSession()) record.daySessionCount = 0;
}

// Leaves record_ pointing at the store's own record, either the saved one or a new one, or null
// when the scene has no store. Later changes through record_ are changes to the stored data, and
// Save writes them out.
void TileBreakerManager::LoadRecord() {
    TileBreakerDataManager* store = Store();
    if (!store) {
        Engine::Log::Error("TileBreakerManager: no TileBreakerDataManager in the scene; the tile breaker is off");
        record_ = nullptr;
        return;
    }
    TileBreakerPlayerData* saved = store->GetData();
    // A record made for another window that was never started is no run of the player's: it
    // is replaced quietly. Kept, it was ended with a last-chance screen and the 2 starting
    // hammers of a run never played.
    if (saved && !saved->isEventStarted && tileBreakerEventDataSO &&
        (saved->eventId != tileBreakerEventDataSO->eventId ||
         saved->eventStartDate != tileBreakerEventDataSO->eventStartDate)) {
        // The run count outlives the dropped record: NewRecord copies it below, so a window that
        // was never played does not disturb the numbering of the runs.
        eventRunCount = saved->eventRunCount;
        saved = nullptr;
    }
    if (saved) {
        // The limit itself does not reset: with sessionTimerDiffInHour at 24, a session begun 24
        // hours ago goes on and one begun 25 hours ago is replaced. The new session carries over
        // no energy already spent.
        const double hours = (CustomTime() - saved->lastEnegySpendResetTime).TotalHours();
        if (tileBreakerEventDataSO && hours > tileBreakerEventDataSO->sessionTimerDiffInHour) ResetEnergySession(*saved);
        record_ = saved;
        store->Save();
        return;
    }
    store->SetData(NewRecord());
    record_ = store->GetData();
}

void TileBreakerManager::SaveData() {
    if (TileBreakerDataManager* store = Store(); store && record_) store->Save();
}

// ---- The game flow ----

void TileBreakerManager::Init() {
    // A locked or disabled event stops before a record is loaded or made. For a locked player,
    // OnLevelChange calls Init again at the unlock level.
    if (!tileBreakerEventDataSO || !tileBreakerEventDataSO->isEnable || IsLocked()) return;
    LoadRecord();
    if (!record_) return;
    // The gift table is picked once and its id kept in the record, so the later boards of a run
    // read from the same table as the first.
    if (IsEventRunning() && record_->eventDataId.empty())
        record_->eventDataId = tileBreakerEventDataSO->GetGiftRewardDataSOId();
    Changed();
    // With the event running there are three ways on. A completed record is closed, or reset if it
    // was already closed; a record of this event resumes; a record of another event falls through
    // to OnEndEvent, so the old run is dealt with first.
    if (IsEventRunning()) {
        if (record_->isEventCompleted) {
            if (record_->isEventEnd)
                ResetData();
            else
                EndEvent(false);
            return;
        }
        if (IsSameEvent()) {
            if (!record_->isEventStarted && IsInCoreGame()) {
                if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
                if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) flow->GotoMetaGameplay(nullptr);
            }
            EventStart();
            if (ITileBreakerViews* views = Views()) views->ShowEventIcon();
            DailyAutoOpen();
            StartEndTimer();
            return;
        }
    } else if (!record_->isEventStarted || record_->isEventEnd) {
        // No run is open here, so all that is left is to announce a coming start. A started run
        // that was not closed goes to OnEndEvent instead, for example when the window ended while
        // the game was not running.
        AnnouncementCheck();
        return;
    }
    OnEndEvent();
}

// Only the exact unlock level triggers Init, so later level-ups do not run the start flow again.
void TileBreakerManager::OnLevelChange(std::int32_t level) {
    if (tileBreakerEventDataSO && level == tileBreakerEventDataSO->unlockLevel) Init();
}

// Without a popup queue the action runs at once, inside this call. Callers must therefore have
// record_ ready for the action before they queue it.
void TileBreakerManager::QueuePopup(Engine::Behaviour* view, std::function<void()> action) {
    if (auto* queue = FindOne<Persistence::IAutoPopupHandler>())
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(view), std::move(action));
    else
        Run(action);
}

// Needs a loaded record_, which Init makes sure of. The first pass marks the record as announced
// and queues the popup; later passes queue it only in a session the calendar reports as the first.
// The event icon is shown on each pass.
void TileBreakerManager::AnnouncementCheck() {
    if (!CanAnnouncement()) return;
    ITileBreakerViews* views = Views();
    if (views) views->ShowEventIcon();
    const auto* calendar = FindOne<Foundation::TimeHandler>();
    bool queue = false;
    if (!record_->isEventAnnounced) {
        record_->isEventAnnounced = true;
        // Saved before the popup is queued, so a game closed in between does not count and report
        // the first announcement twice.
        SaveData();
        if (ITileBreakerAnalytics* analytics = Analytics()) analytics->Tile_Break_Event_Announcement();
        queue = true;
    } else {
        queue = calendar && calendar->IsThisFirstSession();
    }
    if (!queue) return;
    QueuePopup(views ? views->AnnouncementViewBehaviour() : nullptr, Engine::BindTo(this, [this] {
                   if (ITileBreakerViews* shown = Views()) shown->ShowAnnouncementView();
                   if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
               }));
}

// Marks the event as running on each start of the game, but queues the intro only until
// isEventStarted is set. OnIntroHidden sets it, so an intro the player never closed comes up again
// at the next Init.
void TileBreakerManager::EventStart() {
    isEventRunningRightNow_ = true;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->AddRunningEventName(kRunningEventName);
    if (record_->isEventStarted) return;
    ITileBreakerViews* views = Views();
    QueuePopup(views ? views->IntroViewBehaviour() : nullptr, Engine::BindTo(this, [this] {
                   auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>();
                   std::function<void()> open = Engine::BindTo(this, [this] {
                       if (ITileBreakerViews* shown = Views())
                           shown->ShowIntroView(Engine::BindTo(this, [this] { OnIntroHidden(); }));
                       else
                           OnIntroHidden();
                   });
                   // The mode is asked again here because the popup may come up long after it was
                   // queued. From the core game the intro opens only once the move to the meta
                   // game is done; the return keeps it from opening twice.
                   if (IsInCoreGame()) {
                       if (sdk) sdk->OnPopupOpenInCoreGame(true);
                       if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) {
                           flow->GotoMetaGameplay(Engine::BindTo(this, [this, open] {
                               if (auto* again = FindOne<Foundation::ITessaraSdkAnalyticsHandler>())
                                   again->OnPopupOpenInCoreGame(true);
                               open();
                           }));
                           return;
                       }
                   }
                   open();
               }));
}

void TileBreakerManager::OnIntroHidden() {
    if (!record_) return;
    record_->isEventStarted = true;
    // Set once, so the player's start date stays that of the first time the intro was closed.
    if (record_->playerStartDate == Engine::DateTime::MinValue()) record_->playerStartDate = CustomTime();
    SaveData();
    if (ITileBreakerAnalytics* analytics = Analytics()) analytics->Tile_Break_Event_Start();
    Changed();
    // The first run opens with the start conversation when there is one, and it takes the place of
    // the game play view; other runs go straight to the board.
    if (record_->eventRunCount == 1 && !tileBreakerEventDataSO->eventStartConversation.empty()) {
        if (auto* dialogs = FindOne<CoreGame::IDialogsView>()) {
            dialogs->StartConversation(tileBreakerEventDataSO->eventStartConversation, nullptr);
            return;
        }
    }
    if (ITileBreakerViews* views = Views()) views->ShowGamePlayView(nullptr);
}

// Opens the board by itself in a first session, once the tutorial is done. While the intro still
// waits in the queue isEventStarted is false, so the board does not open along with it.
void TileBreakerManager::DailyAutoOpen() {
    const auto* calendar = FindOne<Foundation::TimeHandler>();
    const auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    if (!record_->isEventStarted || !calendar || !calendar->IsThisFirstSession() || !tutorials ||
        !tutorials->IsTutorialCompleted(CoreGame::TutorialType::TileBreaker))
        return;
    ITileBreakerViews* views = Views();
    QueuePopup(views ? views->GamePlayViewBehaviour() : nullptr, Engine::BindTo(this, [this] {
                   if (ITileBreakerViews* shown = Views()) shown->ShowGamePlayView(nullptr);
               }));
}

// Energy counts towards hammers only between this call and OnCoreGamePlayExit.
void TileBreakerManager::OnCoreGamePlayStart() {
    if (IsEventRunning() && record_ && !record_->isEventCompleted) Listen();
}

void TileBreakerManager::OnCoreGamePlayExit() { StopListening(); }

// The listening_ flag makes a second call harmless; a second registration would count the same
// energy twice.
void TileBreakerManager::Listen() {
    if (listening_ || !tileBreakerEventDataSO) return;
    Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance();
    if (!tasks) return;
    // Kept so that StopListening uses the id that was registered, even if the event data has
    // changed since.
    listenedTask_ = tileBreakerEventDataSO->energySpendTaskData.taskID;
    taskToken_ = tasks->RegisterAction(listenedTask_, this, [this](const Foundation::BaseTaskTriggerData& data) {
        OnEnergySpendTaskUpdate(data);
    });
    listening_ = true;
}

void TileBreakerManager::StopListening() {
    if (!listening_) return;
    if (Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance())
        tasks->DeregisterAction(listenedTask_, taskToken_);
    listening_ = false;
}

// ---- Hammers ----

std::int32_t TileBreakerManager::GetHammerCount() const { return record_ ? record_->currentTokenData.quantity : 0; }

// Kept apart from the change of the count so that earned hammers can be announced later, when
// their flight animation lands.
void TileBreakerManager::RaiseHammers() {
    onHammerTokenCountChange.Invoke(GetHammerCount());
    Changed();
}

void TileBreakerManager::AddHammer(std::int32_t count) {
    if (!record_) return;
    record_->currentTokenData.quantity += count;
    SaveData();
    RaiseHammers();
}

// Does not stop at 0: TapTile checks that a hammer is there before it takes one. totalHammerSpend
// only grows and is not lowered by AddHammer.
void TileBreakerManager::RemoveHammer(std::int32_t count) {
    if (!record_) return;
    record_->currentTokenData.quantity -= count;
    record_->totalHammerSpend += count;
    SaveData();
    RaiseHammers();
}

void TileBreakerManager::OnEnergySpendTaskUpdate(const Foundation::BaseTaskTriggerData& data) {
    if (!record_) return;
    // The end is also looked at here: energy spent after it earns nothing, whatever the timer.
    if (tileBreakerEventDataSO && CustomTime() >= tileBreakerEventDataSO->eventEndDate) {
        // Listening and the timer are switched off first, so neither the next energy spent nor the
        // next check in Update starts the ending again.
        StopListening();
        endTimerOn_ = false;
        OnEndEvent();
        return;
    }
    const auto* spawn = dynamic_cast<const Foundation::SpawnItemByEnergyTriggerData*>(&data);
    if (spawn) {
        // The reward is looked up with the session's running total, not with this one spend: after
        // 30 and then 20 energy the lookup gets 50.
        record_->energySpendCount += spawn->value;
        const std::int32_t hammers =
            tileBreakerEventDataSO->GetEnegySpendTaskRewardData(record_->daySessionCount, record_->energySpendCount);
        if (hammers != 0) {
            // The hammers are in the record before the flight starts, and the listeners hear of
            // them only when it lands. An interrupted animation costs the player nothing.
            record_->currentTokenData.quantity += hammers;
            if (ITileBreakerAnalytics* analytics = Analytics()) analytics->OnTileBreakerHammerEarnedFreeNsec(hammers);
            Engine::Transform* from = spawn->energySpendCell ? spawn->energySpendCell->transform() : nullptr;
            auto landed = Engine::BindTo(this, [this] { RaiseHammers(); });
            if (ITileBreakerViews* views = Views())
                views->FlyEarnedHammer(from, landed);
            else
                landed();
        }
    }
    SaveData();
}

// ---- The board ----

const TileBreakerBoardData* TileBreakerManager::GetCurrentBoardData() const {
    return tileBreakerEventDataSO ? tileBreakerEventDataSO->GetTileBreakerBoardData(GetCurrentBoardIndex()) : nullptr;
}

// Points into the record, so it must not be kept: the board is dropped when its last item is found
// and replaced by SetNewBoardData.
const CurrentBoardData* TileBreakerManager::GetSavedBoardData() const {
    return record_ && record_->boardData ? &*record_->boardData : nullptr;
}

const TileBreakerGiftRewardDataSO* TileBreakerManager::CurrentGiftTable() const {
    if (!tileBreakerEventDataSO || !record_ || record_->eventDataId.empty()) return nullptr;
    return &tileBreakerEventDataSO->GetGiftRewardDataSO(record_->eventDataId);
}

const TileBreakerGiftRewardData* TileBreakerManager::GetTileBreakerGiftReward() const {
    const TileBreakerGiftRewardDataSO* table = CurrentGiftTable();
    return table ? table->GetGiftRewardData(GetCurrentBoardIndex()) : nullptr;
}

float TileBreakerManager::GetCurrentProgress() const {
    const std::int32_t boards = tileBreakerEventDataSO ? tileBreakerEventDataSO->BoardCount() : 0;
    // One board has no row to move along: it is done or not (the division was by 0).
    if (boards <= 1) return GetCurrentBoardIndex() >= 1 ? 1.0f : 0.0f;
    // The first board is 0 and the last is 1: with 5 boards, index 2 gives 2/4 = 0.5 and index 4
    // gives 1. After the last board the index is 5, and the cap holds 5/4 at 1.
    return std::min(1.0f, static_cast<float>(GetCurrentBoardIndex()) / static_cast<float>(boards - 1));
}

// The record keeps only the items still hidden, so the found ones are the difference: 4 in the
// layout and 1 left gives 3. The floor at 0 covers a layout that has become shorter than the saved
// list.
std::int32_t TileBreakerManager::ItemsFoundOnBoard() const {
    const TileBreakerBoardData* layout = GetCurrentBoardData();
    const CurrentBoardData* saved = GetSavedBoardData();
    if (!layout || !saved) return 0;
    return std::max(0, static_cast<std::int32_t>(layout->itemIdList.size()) -
                           static_cast<std::int32_t>(saved->currentItemPositionDataList.size()));
}

float TileBreakerManager::GetCurrentBoardProgress() const {
    const TileBreakerBoardData* layout = GetCurrentBoardData();
    if (!layout || !GetSavedBoardData() || layout->itemIdList.empty()) return 0.0f;
    return static_cast<float>(ItemsFoundOnBoard()) / static_cast<float>(layout->itemIdList.size());
}

std::string TileBreakerManager::TotalOfferPurchaseID() const {
    std::string joined;
    if (!record_) return joined;
    // The separator goes in front of each id but the first, so "a" and "b" give "a&b".
    for (const std::string& id : record_->totalOfferPurchaseIDList) joined += (joined.empty() ? "" : "&") + id;
    return joined;
}

// Returns true when a board is ready to play and may be called repeatedly: a board already laid
// out is left as it is, broken tiles included. Otherwise it tries the current board and the ones
// after it until one can be placed. False means a missing collaborator or no board left.
bool TileBreakerManager::EnsureBoardLaidOut() {
    if (!record_ || !tileBreakerEventDataSO || !tileBreakerItemDataSO) return false;
    if (record_->boardData) return true;
    Engine::RandomSource& draws = random ? *random : Engine::Random::Source();
    while (const TileBreakerBoardData* layout = GetCurrentBoardData()) {
        if (TileBreakerPlacement::LayoutFault(*layout, *tileBreakerItemDataSO).empty()) {
            const TileBreakerPlacement::Result placed = TileBreakerPlacement::PlaceAllItemsRandomly(
                layout->rowCount, layout->columnCount,
                TileBreakerPlacement::ItemsBySize(layout->itemIdList, *tileBreakerItemDataSO), draws);
            if (placed.placed) {
                CurrentBoardData board;
                board.currentItemPositionDataList = placed.positions;
                SetNewBoardData(std::move(board));
                return true;
            }
        }
        // A content error: the board is skipped rather than saved without items, which could
        // never be cleared.
        Engine::Log::Error(std::string(kPlacementFailure) + " (TileBreakerManager: board " +
                           std::to_string(record_->currentBoardIndex) + " is skipped)");
        // Moving on also ends the loop: past the last board GetCurrentBoardData has no layout to
        // give. A skipped board grants no cloche.
        record_->currentBoardIndex += 1;
    }
    // Each remaining board was skipped, so there is nothing to play and the run counts as
    // completed.
    record_->isEventCompleted = true;
    SaveData();
    Changed();
    return false;
}

void TileBreakerManager::SetNewBoardData(CurrentBoardData board) {
    if (!record_) return;
    // A new board starts with no broken tiles, whatever the caller passed in.
    board.breackTileIdList.clear();
    record_->boardData = std::move(board);
    SaveData();
    Changed();
}

TileBreakerManager::TapResult TileBreakerManager::TapTile(std::int32_t tileId) {
    // Hammers are checked before the tile, so a tap without any shows the hint even on a tile that
    // is already broken.
    if (GetHammerCount() < 1) {
        if (ITileBreakerViews* views = Views()) views->ShowNotEnoughHammers();
        return TapResult::NotEnoughHammers;
    }
    const TileBreakerBoardData* layout = GetCurrentBoardData();
    if (!record_ || !record_->boardData || !layout || !tileBreakerItemDataSO) return TapResult::Ignored;
    // Tile ids run from 0: a board of 4 rows and 5 columns takes 0 to 19. Ignored taps cost no
    // hammer.
    if (tileId < 0 || tileId >= layout->rowCount * layout->columnCount) return TapResult::Ignored;
    const std::vector<std::int32_t>& broken = record_->boardData->breackTileIdList;
    if (std::find(broken.begin(), broken.end(), tileId) != broken.end()) return TapResult::Ignored;
    // The tile has to be in the broken list before the search below, because an item counts as
    // found only when none of its tiles is left unbroken.
    OnTileBreak(tileId);
    // The items this tile uncovers, in the record's order, before the hammer is taken.
    std::vector<TileBreakerItemId> found;
    for (const CurrentItemPositionData& entry : record_->boardData->currentItemPositionDataList) {
        const TileBreakerItemSpaceData* space = tileBreakerItemDataSO->GetTileBreakerItemSpaceDataById(entry.tileBreakerItemId);
        if (!space) continue;
        const std::vector<std::int32_t> covered = TileBreakerPlacement::UnbrokenTiles(
            entry.firstTileId, layout->columnCount, space->rowOccupancyCount, space->columnOccupancyCount, {});
        // The first call passes no broken tiles and so gets the item's whole area; the second
        // passes the real list and gets what is still closed. An item is found when the tapped
        // tile lies in its area and nothing of it is closed any more.
        const bool underTap = std::find(covered.begin(), covered.end(), tileId) != covered.end();
        if (underTap && TileBreakerPlacement::UnbrokenTiles(entry.firstTileId, layout->columnCount,
                                                            space->rowOccupancyCount, space->columnOccupancyCount,
                                                            record_->boardData->breackTileIdList)
                            .empty())
            found.push_back(entry.tileBreakerItemId);
    }
    // The finds are gathered first because OnItemUnlocked erases from the list the loop above
    // walks, and drops the whole board with the last item.
    for (TileBreakerItemId item : found) OnItemUnlocked(item);
    RemoveHammer(1);
    return TapResult::Broken;
}

void TileBreakerManager::OnTileBreak(std::int32_t tileId) {
    if (!record_ || !record_->boardData) return;
    std::vector<std::int32_t>& broken = record_->boardData->breackTileIdList;
    if (std::find(broken.begin(), broken.end(), tileId) != broken.end()) return;
    broken.push_back(tileId);
    SaveData();
}

// Must run before currentBoardIndex moves on, since the collect event reports the index of the
// board just cleared. Only currencies and energy are reported as resources; other rewards are
// granted without that event.
void TileBreakerManager::GrantCloche(const TileBreakerGiftRewardData& gift) {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (rewards) rewards->AddRewardValue(gift.giftRewardList, false, Persistence::CurrencyEarnType::FreeEarn);
    if (ITileBreakerAnalytics* analytics = Analytics()) analytics->OnTileBreakerRewardsEarnedNsec(gift.giftRewardList);
    if (auto* resources = FindOne<Foundation::AnalyticsManager>(); resources && rewards)
        for (const Foundation::RewardData& reward : gift.giftRewardList)
            if (rewards->IsItCurrencyOrEnergy(reward.rewardId.stringId))
                resources->ResourceEvent_Source(reward, kResourceItemType, kResourceItemId);
    if (ITileBreakerAnalytics* analytics = Analytics()) analytics->Tile_Break_Event_Reward_Collect(record_->currentBoardIndex);
}

void TileBreakerManager::OnItemUnlocked(TileBreakerItemId item) {
    if (!record_ || !record_->boardData) return;
    std::vector<CurrentItemPositionData>& left = record_->boardData->currentItemPositionDataList;
    const auto entry = std::find_if(left.begin(), left.end(),
                                    [item](const CurrentItemPositionData& e) { return e.tileBreakerItemId == item; });
    if (entry == left.end()) return;
    left.erase(entry);
    // Taken before the board index can move.
    const TileBreakerGiftRewardData* giftEntry = GetTileBreakerGiftReward();
    // Copied rather than pointed to, because the callback below uses the gift after the index has
    // moved and maybe after the event data has changed.
    const TileBreakerGiftRewardData gift = giftEntry ? *giftEntry : TileBreakerGiftRewardData{};
    const bool cleared = left.empty();
    if (cleared) {
        // The cloche is granted here, once per board: the board leaves the record at once.
        GrantCloche(gift);
        // A broken tile costs one hammer, so the number of broken tiles is what this board cost.
        // It has to be read before the board is dropped on the next line.
        record_->previousIndexHammerSpend = static_cast<std::int32_t>(record_->boardData->breackTileIdList.size());
        record_->boardData.reset();
        record_->currentBoardIndex += 1;
    }
    // The index is one past the last board when all are cleared: with 5 boards, clearing index 4
    // makes it 5.
    if (tileBreakerEventDataSO && record_->currentBoardIndex >= tileBreakerEventDataSO->BoardCount())
        record_->isEventCompleted = true;
    // Everything the find changes is saved before the animations, which only show it. A game
    // closed while they play does not lose the gift or grant it twice.
    SaveData();
    Changed();
    auto landed = Engine::BindTo(this, [this, cleared, gift] {
        if (!cleared) return;
        if (ITileBreakerViews* views = Views())
            views->PlayClocheReward(gift, Engine::BindTo(this, [this] { OnAllItemUnlocked(); }));
        else
            OnAllItemUnlocked();
    });
    if (ITileBreakerViews* views = Views())
        views->PlayItemFound(item, landed);
    else
        landed();
}

// Runs when the cloche animation is over. A board already in the record means the next one has
// been laid out meanwhile, so there is nothing left to do.
void TileBreakerManager::OnAllItemUnlocked() {
    if (!record_ || record_->boardData) return;
    if (tileBreakerEventDataSO && record_->currentBoardIndex < tileBreakerEventDataSO->BoardCount()) {
        if (ITileBreakerViews* views = Views())
            views->PlaceNewCloche(nullptr);
        else
            EnsureBoardLaidOut();
        return;
    }
    OnEndEvent();
}

void TileBreakerManager::OnHammerOfferOpenedUser() {
    if (!record_) return;
    record_->totalOfferOpenedUser += 1;
    SaveData();
}

void TileBreakerManager::OnHammerOfferPurchase(const std::string& purchaseId) {
    if (!record_ || purchaseId.empty()) return;
    record_->totalOfferPurchaseCount += 1;
    record_->totalOfferPurchaseIDList.push_back(purchaseId);
    SaveData();
}

// ---- The end ----

void TileBreakerManager::OnEndEvent() {
    // The event ends at once when the run is completed, no hammers are left or the board is open
    // on screen. Otherwise the player gets the board once more: TapTile does not look at the
    // clock, so the remaining hammers can still be spent.
    if (!record_) return;
    ITileBreakerViews* views = Views();
    if (record_->isEventCompleted || GetHammerCount() < 1 || (views && views->IsGamePlayViewOpen())) {
        if (views) views->HideGamePlayView();
        EndEvent(false);
        return;
    }
    // The last chance: the time is over with hammers left; closing the screen ends the event.
    QueuePopup(views ? views->GamePlayViewBehaviour() : nullptr, Engine::BindTo(this, [this] {
                   if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
                   if (ITileBreakerViews* shown = Views())
                       shown->ShowGamePlayView(Engine::BindTo(this, [this] { EndEvent(true); }));
                   else
                       EndEvent(true);
               }));
    Changed();
}

// Closes the run once: isEventEnd turns away a second call, such as one from the last-chance
// screen closing after the last board was cleared. The record itself stays until ResetData, so the
// final analytics and the end view can still read it.
void TileBreakerManager::EndEvent(bool isLastChanceFlow) {
    if (!record_ || record_->isEventEnd) return;
    isEventRunningRightNow_ = false;
    endTimerOn_ = false;
    record_->isEventEnd = true;
    SaveData();
    if (ITileBreakerAnalytics* analytics = Analytics()) analytics->CaptureFinalNsecData();
    onTileBreakerEventEnd.Invoke();
    ITileBreakerViews* views = Views();
    QueuePopup(views ? views->EndViewBehaviour() : nullptr, Engine::BindTo(this, [this, isLastChanceFlow] {
                   // In the last-chance flow OnEndEvent has already told the SDK about the popup,
                   // so it is not told again.
                   if (!isLastChanceFlow)
                       if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
                   if (ITileBreakerViews* shown = Views())
                       shown->ShowEndView(Engine::BindTo(this, [this] { EndViewStep(); }));
                   else
                       EndViewStep();
               }));
    if (views) {
        views->HideEventIcon();
        if (IsInCoreGame()) views->HideCoreIcon();
    }
    StopListening();
    Changed();
}

// The end conversation belongs to the first run only. It is chosen before ResetData, which raises
// the run count, and the reset waits until the conversation is over.
void TileBreakerManager::EndViewStep() {
    if (record_ && record_->eventRunCount == 1 && tileBreakerEventDataSO &&
        !tileBreakerEventDataSO->eventEndConversation.empty())
        if (auto* dialogs = FindOne<CoreGame::IDialogsView>()) {
            dialogs->StartConversation(tileBreakerEventDataSO->eventEndConversation,
                                       Engine::BindTo(this, [this] { ResetData(); }));
            return;
        }
    ResetData();
}

// Clears the finished run and calls Init again, so an event that is already open starts without a
// restart of the game. The early return matters because Init would otherwise make a fresh record
// for the same window, and a completed event would begin again from its first board.
void TileBreakerManager::ResetData() {
    // A player who cleared every board of the running event keeps the ended record until the
    // event changes.
    if (IsEventActive() && record_ && record_->isEventCompleted && IsSameEvent()) return;
    // Handed on through the member because the record is about to go: after run 1 it is 2, and
    // NewRecord writes it into the next record.
    if (record_) eventRunCount = record_->eventRunCount + 1;
    if (TileBreakerDataManager* store = Store()) store->ClearData();
    // The store has dropped the data this pointed at, so the pointer must go before views or Init
    // can use it.
    record_ = nullptr;
    isEventRunningRightNow_ = false;
    if (ITileBreakerViews* views = Views()) views->ResetBoard();
    Init();
    Changed();
}

}  // namespace Orvyn::Feature::TileBreaker
