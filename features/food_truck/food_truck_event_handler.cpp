/*
 * Drives one weekly window of the event from announcement to end, resuming from the saved record
 * after a restart. Init is the hub: it loads the record, resolves the window, then announces,
 * starts, resumes or ends according to the clock and the race index. Popups go through the auto
 * popup queue, so their callbacks check the state again when they finally run. All state sits
 * behind record(), whose target moves between a local copy and the store's copy, so no reference
 * to it should be held across NewRecord or SavePlayerData.
 */
#include "features/food_truck/food_truck_event_handler.h"

#include <cmath>
#include <limits>
#include <utility>

#include "board/generators/i_tutorial_stop.h"
#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/random/random.h"
#include "features/event_kit/weekly_schedule.h"
#include "features/food_truck/food_truck_data_manager.h"
#include "features/food_truck/i_food_truck_analytics.h"
#include "features/food_truck/i_food_truck_announcement_popup.h"
#include "features/food_truck/i_food_truck_end_popup.h"
#include "features/food_truck/i_food_truck_event_button.h"
#include "features/food_truck/i_food_truck_event_progress_view.h"
#include "features/food_truck/i_food_truck_participate_popup.h"
#include "features/food_truck/i_food_truck_race_view.h"
#include "features/food_truck/i_food_truck_views.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/tasks/task_id.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Events::FoodTruckEvent {

namespace {

// One shared default schedule lets EventActivateData return a reference even when no data asset is
// set.
const Foundation::EventActivateData& Off() {
    static const Foundation::EventActivateData off;
    return off;
}

}  // namespace

// ---- Collaborators ----

FoodTruckDataManager* FoodTruckEventHandler::Store() const { return FindOne<FoodTruckDataManager>(); }

Engine::RandomSource& FoodTruckEventHandler::Random() const {
    return random_ ? *random_ : Engine::Random::Source();
}

std::int32_t FoodTruckEventHandler::CurrentLevel() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    // Without a level source the level counts as 0, which keeps the event unavailable for every
    // unlock level above 0.
    return levels ? levels->CurrentCoreGameLevel() : 0;
}

bool FoodTruckEventHandler::IsInCoreGame() const {
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    return mode && mode->IsInCoreGame();
}

const Foundation::EventActivateData& FoodTruckEventHandler::EventActivateData() const {
    return foodTruckEventSO ? foodTruckEventSO->eventActivateData : Off();
}

// ---- Life ----

void FoodTruckEventHandler::Awake() {
    using namespace CoreGame::FanOutOrder;
    // Each step is registered under its own order constant, and only the level change step uses
    // the context it is given.
    CoreGame::RegisterFanOutStep(*this, kFoodTruckEventHandlerInit, [this](const CoreGame::FanOutContext&) { Init(); });
    CoreGame::RegisterFanOutStep(*this, kFoodTruckEventHandlerOnLevelChange,
                                 [this](const CoreGame::FanOutContext& context) { OnLevelChange(context.level); });
    CoreGame::RegisterFanOutStep(*this, kFoodTruckEventHandlerOnCoreGamePlayStart,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayStart(); });
    CoreGame::RegisterFanOutStep(*this, kFoodTruckEventHandlerCheckForAnnounceEvent,
                                 [this](const CoreGame::FanOutContext&) { CheckForAnnounceEvent(); });
}

void FoodTruckEventHandler::OnDestroy() { StopListeningToEnergy(); }

void FoodTruckEventHandler::Changed() { onStateChanged.Invoke(); }

// ---- The record ----

void FoodTruckEventHandler::LoadPlayerData() {
    FoodTruckDataManager* store = Store();
    // The pointer leads straight into the store's record, so later changes through record() need
    // only a Save.
    record_ = store ? store->GetPlayerData() : nullptr;
    if (!record_) {
        // Written once the window is known.
        unsavedRecord_ = FoodTruckEventPlayerData{};
        record_ = &unsavedRecord_;
    }
    // MinValue marks a record without a window. On the first load eventStartTime_ is still
    // MinValue as well, so this has an effect only when an earlier Init has resolved a window.
    if (record_->eventStartTime == Engine::DateTime::MinValue()) record_->eventStartTime = eventStartTime_;
}

void FoodTruckEventHandler::NewRecord() {
    // Only the local copy is reset here; the store keeps its old record until SavePlayerData hands
    // the new one over.
    unsavedRecord_ = FoodTruckEventPlayerData{};
    record_ = &unsavedRecord_;
}

void FoodTruckEventHandler::SavePlayerData() {
    FoodTruckDataManager* store = Store();
    // Without a store the record lives in memory only and the event still runs.
    if (!store) return;
    if (record_ == &unsavedRecord_) {
        store->SetPlayerData(unsavedRecord_);
        // Once the store holds the record, record_ moves to the store's copy. If it stayed on the
        // local one, later changes would miss what Save writes.
        if (FoodTruckEventPlayerData* held = store->GetPlayerData()) record_ = held;
        return;
    }
    store->Save();
}

// ---- The window ----

void FoodTruckEventHandler::SetDateTimeAccordingToData() {
    // The second value says whether the saved window is in progress: started and not yet ended.
    const MetaGame::EventKit::SavedWeeklyWindow saved{record().eventStartTime,
                                                      record().isEventStart && !record().isEventEnd, false};
    const MetaGame::EventKit::WeeklyScheduleResult result =
        MetaGame::EventKit::WeeklySchedule::FoodTruck().Resolve(EventActivateData(), CurrentTime(), saved);
    eventStartTime_ = result.window.start;
    eventEndTime_ = result.window.end;
    // A saved window that stands needs no write, since the record already belongs to it.
    if (result.savedWindowStands) return;
    if (result.replaceRecord) {
        // Listening stops before the record is replaced, because the new record has no race to
        // collect energy for.
        StopListeningToEnergy();
        NewRecord();
    }
    // Written after NewRecord, which would otherwise wipe the start again.
    record().eventStartTime = eventStartTime_;
    SavePlayerData();
}

Engine::DateTime FoodTruckEventHandler::CurrentTime() const { return Foundation::CustomeTimer::GetCurrentTime(); }

Engine::DateTime FoodTruckEventHandler::AnnouncementTime() const {
    const std::int32_t hours = foodTruckEventSO ? foodTruckEventSO->announcementHour : 0;
    // With a start on Monday 10:00 and a lead of 24 the announcement falls due on Sunday 10:00;
    // without an asset it falls on the start itself.
    return eventStartTime_.AddHours(-static_cast<double>(hours));
}

Engine::TimeSpan FoodTruckEventHandler::TimeLeft() const {
    const Engine::TimeSpan left = eventEndTime_ - CurrentTime();
    return left < Engine::TimeSpan::Zero() ? Engine::TimeSpan::Zero() : left;
}

bool FoodTruckEventHandler::CanEventAnnounce() const { return CurrentTime() > AnnouncementTime(); }
bool FoodTruckEventHandler::CanEventStart() const { return CurrentTime() > eventStartTime_; }
bool FoodTruckEventHandler::CanEventStop() const { return CurrentTime() > eventEndTime_; }

bool FoodTruckEventHandler::IsEventAvailable() const {
    // Read from the asset on each call, so a changed switch or unlock level counts at once, while
    // the window dates change only when Init resolves them.
    const Foundation::EventActivateData& schedule = EventActivateData();
    return schedule.isEnable && CurrentLevel() >= schedule.unlockLevel;
}

bool FoodTruckEventHandler::IsPlayerParticipateInRace() const {
    // RaceStartTime doubles as the flag for having joined: MinValue means no race.
    return record().RaceStartTime != Engine::DateTime::MinValue();
}

bool FoodTruckEventHandler::IsPlayerLost() const {
    const std::vector<PlayerID>& places = record().playerNamesByRank;
    // Both parts are needed: with all places taken and the player in one of them, the race is
    // finished but not lost.
    return places.size() == FoodTruckEventPlayerData::kRankedPlaces && !record().HasRanked(PlayerID::You);
}

const RaceData* FoodTruckEventHandler::CurrentRaceData() const {
    return foodTruckEventSO ? foodTruckEventSO->GetRaceDataByRaceIndex(record().CurrentRaceIndex) : nullptr;
}

std::int32_t FoodTruckEventHandler::RaceGoal() const {
    const RaceData* race = CurrentRaceData();
    return race ? race->raceGoal : 0;
}

// ---- The game flow ----

void FoodTruckEventHandler::Init() {
    if (!foodTruckEventSO) {
        Engine::Log::Warning("FoodTruckEventHandler: no event data; the food truck event is off");
        return;
    }
    // Below the unlock level nothing is loaded or created; OnLevelChange calls Init again once
    // that level is reached.
    if (!IsEventAvailable()) return;
    // The views come first because the steps below look up popups and the event button to hand
    // them countdowns.
    if (auto* views = FindOne<IFoodTruckViews>()) views->CreateViews();
    LoadPlayerData();
    SetDateTimeAccordingToData();
    Changed();
    if (record().isEventEnd) return;
    // A lost race or an index past the last race skips the clock checks and goes to the end popup,
    // even while the window is still open.
    if (!IsPlayerLost() && record().CurrentRaceIndex < foodTruckEventSO->RaceCount()) {
        if (!CanEventStop()) {
            if (CanEventStart() && CurrentRaceData()) {
                StartEvent();
                return;
            }
            if (CanEventAnnounce()) {
                const auto* calendar = FindOne<Foundation::TimeHandler>();
                // On a new day the announcement may show again. AnnounceEvent sets the flag back
                // to true and saves, so the cleared value is not stored by itself.
                if (calendar && calendar->IsDayChanged) record().IsEventAnnounced = false;
                AnnounceEvent();
            }
            return;
        }
        if (IsPlayerParticipateInRace()) {
            // The window ran out mid-race: the race view settles it (a place claimed, else the end).
            if (record().isEventStart && !record().isEventEnd) {
                raceEnd_ = eventEndTime_;
                HandCountdown(FoodTruckTimedPopup::Race);
                QueueRaceView(false);
            }
            return;
        }
    }
    // Reached when the races are lost or used up, or when the window closed without a joined race.
    // ShowEventEndPopup does nothing if the event never started.
    ShowEventEndPopup();
}

void FoodTruckEventHandler::OnLevelChange(std::int32_t level) {
    // Compares for equality, so with an unlock level of 12 the change to 12 runs Init and a change
    // to 11 or 13 does not.
    if (level == EventActivateData().unlockLevel) Init();
}

void FoodTruckEventHandler::CheckForAnnounceEvent() {
    // Covers only the gap between the announcement time and the start. A lead of 0 leaves no such
    // gap, and the flag keeps later map loads from announcing again.
    if (IsEventAvailable() && !CanEventStart() && CanEventAnnounce() && !record().IsEventAnnounced) AnnounceEvent();
}

void FoodTruckEventHandler::AnnounceEvent() {
    if (auto* button = FindOne<IFoodTruckEventButton>()) {
        // The button is given its timer on each call, even when the announcement was shown before,
        // since after a restart this timer is what starts the event.
        button->SetRemainingTimer(eventStartTime_, Engine::BindTo(this, [this] { StartEvent(); }));
        button->ShowButton();
    }
    announcementEnd_ = eventStartTime_;
    HandCountdown(FoodTruckTimedPopup::Announcement);
    if (record().IsEventAnnounced) return;
    // Marked and saved before the popup is looked up, so a missing popup or queue still counts as
    // announced.
    record().IsEventAnnounced = true;
    SavePlayerData();
    Persistence::LatePopupEntry popup = Persistence::LatePopupEntry::OfInterface<IFoodTruckAnnouncementPopup>(*this, "FoodTruckAnnouncementPopup");
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!popup.Any() || !queue) return;
    queue->AddLateInAutoPopupList(std::move(popup), Engine::BindTo(this, [this] {
                                      // The queue may reach this entry after the event has
                                      // started, when an announcement would be out of date.
                                      if (CanEventStart()) return;
                                      if (auto* shown = FindOne<IFoodTruckAnnouncementPopup>()) shown->ShowView();
                                  }));
}

void FoodTruckEventHandler::StartEvent() {
    // This flag is not part of the record, so it is set on a resume too, ahead of the first-start
    // block.
    isEventRunningRightNow_ = true;
    auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>();
    if (sdk) sdk->AddRunningEventName(kRunningEventName);
    // Leaving the board and the eligible and started reports happen once per record; a resume
    // finds isEventStart set and goes on to the timers.
    if (!record().isEventStart) {
        if (IsInCoreGame()) {
            if (sdk) sdk->OnPopupOpenInCoreGame(true);
            if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) flow->GotoMetaGameplay([] {});
        }
        if (auto* analytics = FindOne<IFoodTruckAnalytics>()) {
            analytics->Food_Truck_Eligible();
            const Engine::TimeSpan left = eventEndTime_ - CurrentTime();
            // Both numbers describe the whole remaining time, cut to integers: 47 hours 30.5
            // minutes are sent as 47 and 2850.
            analytics->Food_Truck_Started(static_cast<std::int32_t>(std::trunc(left.TotalHours())),
                                          static_cast<std::int32_t>(std::trunc(left.TotalMinutes())));
        }
        record().isEventStart = true;
        SavePlayerData();
        Changed();
    }
    if (auto* button = FindOne<IFoodTruckEventButton>()) {
        button->SetRemainingTimer(eventEndTime_, Engine::BindTo(this, [this] {
                                      // Without a race there is nothing to settle on the race view: the
                                      // event simply ends.
                                      if (!IsPlayerParticipateInRace()) {
                                          ShowEventEndPopup();
                                          return;
                                      }
                                      const auto* race = FindOne<IFoodTruckRaceView>();
                                      // A race view already on screen is not queued a second time.
                                      if (race && !race->IsShowing()) QueueRaceView(false);
                                  }));
        button->ShowButton();
    }
    // The end is stored before HandCountdown, so a popup that does not exist yet can take it from
    // OnPopupMade later.
    participateEnd_ = eventEndTime_;
    HandCountdown(FoodTruckTimedPopup::Participate);
    raceEnd_ = eventEndTime_;
    HandCountdown(FoodTruckTimedPopup::Race);
    // A joined race means a resume: energy is collected again and the race view opens. Otherwise
    // the player is invited to join.
    if (IsPlayerParticipateInRace()) {
        ListenToEnergy();
        QueueRaceView(false);
    } else {
        QueueParticipatePopup();
    }
}

template <class T>
T* FoodTruckEventHandler::MadePopup(FoodTruckTimedPopup popup) const {
    const auto* views = FindOne<IFoodTruckViews>();
    // IsMade is asked before the lookup because looking a view up can create it. Without
    // IFoodTruckViews the lookup is done directly.
    return !views || views->IsMade(popup) ? FindOne<T>() : nullptr;
}

void FoodTruckEventHandler::HandCountdown(FoodTruckTimedPopup popup) {
    switch (popup) {
        case FoodTruckTimedPopup::Announcement:
            if (auto* view = MadePopup<IFoodTruckAnnouncementPopup>(popup)) OnPopupMade(*view);
            return;
        case FoodTruckTimedPopup::Participate:
            if (auto* view = MadePopup<IFoodTruckParticipatePopup>(popup)) OnPopupMade(*view);
            return;
        case FoodTruckTimedPopup::Race:
            if (auto* view = MadePopup<IFoodTruckRaceView>(popup)) OnPopupMade(*view);
            return;
    }
}

void FoodTruckEventHandler::OnPopupMade(IFoodTruckAnnouncementPopup& popup) {
    // No callback is needed here, as the event button's timer for the same moment calls
    // StartEvent.
    if (announcementEnd_) popup.SetRemainingTimer(*announcementEnd_, nullptr);
}

void FoodTruckEventHandler::OnPopupMade(IFoodTruckParticipatePopup& popup) {
    // The button's timer may end the event at the same moment; the guard in ShowEventEndPopup
    // makes the second call do nothing.
    if (participateEnd_) popup.SetRemainingTimer(*participateEnd_, Engine::BindTo(this, [this] { ShowEventEndPopup(); }));
}

void FoodTruckEventHandler::OnPopupMade(IFoodTruckRaceView& race) {
    if (raceEnd_) race.SetRemainingTimer(*raceEnd_, nullptr);
}

void FoodTruckEventHandler::ShowEventPopup() {
    if (record().isEventStart && !record().isEventEnd) {
        if (IsPlayerParticipateInRace()) {
            OpenRaceView(false);
        } else if (auto* participate = FindOne<IFoodTruckParticipatePopup>()) {
            participate->ShowView();
        }
        return;
    }
    // Before the start a tap opens the announcement only once it is due; earlier taps do nothing.
    if (!record().isEventStart && !CanEventStart() && CanEventAnnounce())
        if (auto* popup = FindOne<IFoodTruckAnnouncementPopup>()) popup->ShowView();
}

void FoodTruckEventHandler::QueueRaceView(bool immediateNext) {
    auto* race = FindOne<IFoodTruckRaceView>();
    if (!race || !race->AsBaseView()) return;
    auto open = Engine::BindTo(this, [this] { OpenRaceView(true); });
    // An immediate request falls back to the ordinary queue when no immediate queue exists, and
    // with neither queue the view opens directly.
    if (immediateNext) {
        if (auto* next = FindOne<UI::IAutoPopupImmediateQueue>()) {
            next->AddImmediateNextInAutoPopupList(race->AsBaseView(), std::move(open));
            return;
        }
    }
    if (auto* queue = FindOne<Persistence::IAutoPopupHandler>()) {
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(race->AsBaseView()), std::move(open));
        return;
    }
    open();
}

void FoodTruckEventHandler::OpenRaceView(bool automatic) {
    auto* race = FindOne<IFoodTruckRaceView>();
    // Checked again at opening time, because the race may have been closed while the view waited
    // in the queue.
    if (!race || !IsPlayerParticipateInRace()) return;
    // Only openings that come from the queue are reported to the SDK; a tap by the player passes
    // false.
    if (automatic)
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
    if (race->IsShowing()) return;
    // The view gets its racers before it is shown.
    race->SetView(record().playerRaceDataList);
    race->ShowView();
}

void FoodTruckEventHandler::QueueParticipatePopup() {
    Persistence::LatePopupEntry participate = Persistence::LatePopupEntry::OfInterface<IFoodTruckParticipatePopup>(*this, "FoodTruckParticipatePopup");
    if (!participate.Any()) return;
    auto open = Engine::BindTo(this, [this] {
        // The queue may reach it after the player joined, or after the event ended.
        if (!record().isEventStart || record().isEventEnd || IsPlayerParticipateInRace() || !CurrentRaceData())
            return;
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
        if (auto* shown = FindOne<IFoodTruckParticipatePopup>()) shown->ShowView();
    });
    if (auto* queue = FindOne<Persistence::IAutoPopupHandler>())
        queue->AddLateInAutoPopupList(std::move(participate), std::move(open));
    else
        open();
}

void FoodTruckEventHandler::OnCoreGamePlayStart() {
    auto* widget = FindOne<IFoodTruckEventProgressView>();
    if (!widget) return;
    // The widget needs an available event, an open window, a record that has not ended and a
    // joined race; if one is missing it is hidden, which also clears one left from an earlier
    // board.
    if (!(IsEventAvailable() && CanEventStart() && !CanEventStop() && !record().isEventEnd &&
          IsPlayerParticipateInRace())) {
        widget->HideView();
        return;
    }
    // The click action, countdown and progress are in place before ShowView, so the widget does
    // not appear with old values.
    widget->RegisterProgressViewClickAction(Engine::BindTo(this, [this] { OpenRaceView(false); }));
    widget->SetRemainingTimer(eventEndTime_, Engine::BindTo(this, [this] { OpenRaceView(false); }));
    RefreshProgressView();
    widget->ShowView();
}

void FoodTruckEventHandler::RefreshProgressView() {
    auto* widget = FindOne<IFoodTruckEventProgressView>();
    if (!widget || !IsPlayerParticipateInRace()) return;
    // Pending energy is added for display only: a score of 40 with 15 pending shows 55. The sum is
    // 64-bit and capped, so 2,147,483,000 plus 1,000 shows as 2,147,483,647 and does not overflow.
    const std::int64_t shown =
        static_cast<std::int64_t>(GetScoreAccordingToPlayerName(PlayerID::You)) + record().remainToAddScore;
    widget->SetProgress(static_cast<std::int32_t>(std::min<std::int64_t>(shown, std::numeric_limits<std::int32_t>::max())),
                        RaceGoal(), GetRankAccordingToPlayerName(PlayerID::You));
}

// ---- The end ----

void FoodTruckEventHandler::ShowEventEndPopup() {
    // Several timers and Init can lead here; this guard lets the end run once per record.
    if (!record().isEventStart || record().isEventEnd) return;
    // The event is ended and saved before the popup is queued, so a restart before the popup opens
    // does not end it twice.
    EndEvent();
    Persistence::LatePopupEntry popup = Persistence::LatePopupEntry::OfInterface<IFoodTruckEndPopup>(*this, "FoodTruckEndPopup");
    if (!popup.Any()) return;
    // The text follows the race index as it stands when the popup opens.
    auto open = Engine::BindTo(this, [this] {
        if (auto* shown = FindOne<IFoodTruckEndPopup>()) shown->ShowPopup(record().CurrentRaceIndex < 1);
    });
    if (auto* queue = FindOne<Persistence::IAutoPopupHandler>())
        queue->AddLateInAutoPopupList(std::move(popup), std::move(open));
    else
        open();
}

void FoodTruckEventHandler::EndEvent() {
    // The race number is sent counting from 1, so index 0 is reported as race 1. The reason
    // depends on the clock: past the window's end it is time, before it a bot.
    if (auto* analytics = FindOne<IFoodTruckAnalytics>())
        analytics->Food_Truck_Race_Lost(record().CurrentRaceIndex + 1, CanEventStop() ? kLostByTime : kLostByBot);
    isEventRunningRightNow_ = false;
    record().isEventEnd = true;
    // Saved before the listener, tutorial and views are taken down, so the stored record is
    // already closed while they go.
    SavePlayerData();
    StopListeningToEnergy();
    if (auto* tutorials = FindOne<CoreGame::ITutorialStop>())
        tutorials->StopTutorialForcefully(CoreGame::Tutorials::TutorialType::FoodTruckEvent);
    if (auto* widget = FindOne<IFoodTruckEventProgressView>()) widget->HideView();
    // One not made yet is not showing either.
    if (auto* race = MadePopup<IFoodTruckRaceView>(FoodTruckTimedPopup::Race)) race->HideView();
    if (auto* participate = MadePopup<IFoodTruckParticipatePopup>(FoodTruckTimedPopup::Participate))
        participate->HideView();
    if (auto* button = FindOne<IFoodTruckEventButton>()) button->HideButton();
    Changed();
}

void FoodTruckEventHandler::ResetEvent() {
    // Closing the end popup while the window is still open keeps the ended record, so the event
    // cannot be entered again in that window.
    if (!CanEventStop()) return;
    StopListeningToEnergy();
    // The blank record is saved before Init runs, because LoadPlayerData reads from the store and
    // would otherwise pick up the ended record again.
    NewRecord();
    SavePlayerData();
    Changed();
    Init();
}

}  // namespace Orvyn::Events::FoodTruckEvent
