#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/weekly_event_services.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "features/food_truck/food_truck_event_player_data.h"
#include "features/food_truck/food_truck_event_so.h"
#include "features/food_truck/i_food_truck_views.h"
#include "features/food_truck/player_id.h"
#include "features/food_truck/race_data.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_trigger_data.h"
#include "foundation/utilities/bot_profile_data_so.h"
#include "foundation/values/event_activate_data.h"
#include "foundation/values/reward_records.h"

namespace Engine {
class RandomSource;
}

namespace Orvyn::Events::FoodTruckEvent {

class IFoodTruckAnnouncementPopup;
class IFoodTruckParticipatePopup;
class IFoodTruckRaceView;

class FoodTruckDataManager;

// Runs the food truck event, a weekly race: while its window is open the player joins one race
// after another against up to four scripted bots. Energy spent on the board (the task bus's
// EnergySpend) waits as the pending score until the race view opens; opening it brings the
// player's score up to date, moves the bots by their scripted steps, ranks whoever reaches the
// goal (the player ahead of the bots finishing in the same update) and then checks for the end
// of the race. Places 1 to 3 pay their rewards through the rank view; three bots finishing
// first, the last race claimed or the window running out end the event for the window.
//
// Its fan-out rows (load complete, level change, board start, every load of the map screen)
// are its own. The record (FoodTruckDataManager, "FoodTruckDataManager") is saved after every
// change, so a restart mid-race rebuilds the same race. The views are reached through the
// interfaces of this folder (found in the scene library, a missing one skipped) and made by
// IFoodTruckViews.
class FoodTruckEventHandler : public KestrunFramework::CustomBehaviour, public CoreGame::IFoodTruckEventHandler {
public:
    // Its name among the SDK's running events.
    static constexpr const char* kRunningEventName = "FoodTruckRace";
    // The resource item type and id of its grants.
    static constexpr const char* kResourceItemType = "LiveOps";
    static constexpr const char* kResourceItemId = "Food Truck";
    static constexpr const char* kPlayerName = "You";
    static constexpr const char* kLostByTime = "Time";
    static constexpr const char* kLostByBot = "Bot";

    // Set by the scene builder.
    Engine::Ref<FoodTruckEventSO> foodTruckEventSO;
    // Image 0 is the player's own picture and is never given to a bot.
    Engine::Ref<Foundation::BotProfileDataSO> botProfileDataSO;

    // Registers its fan-out rows.
    void Awake() override;
    void OnDestroy() override;

    // ---- The game flow ----
    // At load complete, at the unlock level and after a reset: the window, then announce,
    // start, resume or end.
    void Init() override;
    // Runs Init when the level is the window's unlock level.
    void OnLevelChange(std::int32_t level) override;
    // The board widget: shown with the player's score, goal, place and countdown while the
    // player races, else hidden.
    void OnCoreGamePlayStart() override;
    // Every load of the map screen: the announcement once it is due.
    void CheckForAnnounceEvent() override;
    // EnergySpend: while the player races, the energy waits as the pending score.
    void OnEnergyConsumption(const Foundation::BaseTaskTriggerData& taskTriggerData);

    // ---- The views ----
    // The event button's tap: the race view while racing, else the participate popup once
    // started; the announcement popup before the start.
    void ShowEventPopup();
    // The participate popup's go: the player joins the current race against its bots, each
    // with a name and a picture no other racer of the race has.
    void StartRace();
    // The race view, each time it opens: the pending score onto the player (ranked at once
    // when it reaches the goal), each bot its scripted draw; scores capped at the goal.
    void UpdatePlayersScore();
    // A lane whose truck reached the goal; the first three are ranked in that order.
    void OnPlayerReachedGoal(PlayerID playerID);
    // After every lane of the race view finished (and at its countdown's end): a ranked player
    // gets the rank view; three bots ranked or the window over end the event.
    void CheckForEndRace();
    // The rank view's claim, once its flights are done: grants the place's rewards, reports the
    // race completed and closes the race (the next race is offered, or the event ends). Nothing
    // when the player holds no place.
    void ClaimRankReward();
    // Closes the race after a claim: the next race's participate popup, or the end popup.
    void EndRace();
    // The end of the event for this window (once): the end popup queued.
    void ShowEventEndPopup();
    // The end popup's close: after the window a new record and the next window; before it
    // nothing.
    void ResetEvent();
    void SavePlayerData();
    // A popup made after the manager handed the popups their countdowns gets its own now, as
    // one made with the scene got it then (the scene's views are made when first looked up).
    // Handed the popup made: its class is not looked up while it is being made.
    void OnPopupMade(IFoodTruckAnnouncementPopup& popup);
    void OnPopupMade(IFoodTruckParticipatePopup& popup);
    void OnPopupMade(IFoodTruckRaceView& race);

    // ---- Queries ----
    // Set from the start of the event until its end.
    bool IsEventRunningRightNow() const { return isEventRunningRightNow_; }
    Engine::DateTime EventStartTime() const { return eventStartTime_; }
    Engine::DateTime EventEndTime() const { return eventEndTime_; }
    // The game clock.
    Engine::DateTime CurrentTime() const;
    Engine::DateTime AnnouncementTime() const;
    // The time left until the window's end (zero once it passed).
    Engine::TimeSpan TimeLeft() const;
    // Strict: at the exact instant the event has not started (or stopped) yet.
    bool CanEventAnnounce() const;
    bool CanEventStart() const;
    bool CanEventStop() const;
    // Switched on and at the unlock level.
    bool IsEventAvailable() const;
    bool IsPlayerParticipateInRace() const;
    // Three bots hold the three places.
    bool IsPlayerLost() const;
    // The current race; none after the last race.
    const RaceData* CurrentRaceData() const;
    std::int32_t CurrentRaceIndex() const { return record().CurrentRaceIndex; }
    // The current race's goal; 0 without a race.
    std::int32_t RaceGoal() const;
    bool IsEventEnd() const { return record().isEventEnd; }
    // The racers of the current race: the player first, then the bots (empty between races).
    const std::vector<PlayerRaceData>& Racers() const { return record().playerRaceDataList; }
    // Energy spent since the race view last applied it.
    std::int32_t PendingScore() const { return record().remainToAddScore; }
    // The score of the first racer of that id; 0 when absent.
    std::int32_t GetScoreAccordingToPlayerName(PlayerID playerID) const;
    // Its place: 1 when not racing; the finishing place once ranked; else by score (ties keep
    // the race order, the player first); -1 when it does not race.
    std::int32_t GetRankAccordingToPlayerName(PlayerID playerID) const;
    // The sprite id of a racer's picture (the bot profiles' image at its avatarIndex).
    std::string AvatarOf(const PlayerRaceData& racer) const;
    // The rewards of a place in the current race; empty when it pays none.
    std::vector<Foundation::RewardData> RewardsOfRank(std::int32_t rank) const;
    const FoodTruckEventPlayerData& PlayerData() const { return record(); }
    const Foundation::EventActivateData& EventActivateData() const;

    // Tests script the bots' draws and the picks of names and pictures; null goes back to the
    // engine's generator.
    void SetRandomSource(Engine::RandomSource* random) { random_ = random; }

    // Raised after every change of the record the views show (scores, places, a race joined or
    // closed, the event started or ended, a new window).
    Engine::OwnedSignal<FoodTruckEventHandler> onStateChanged;

private:
    FoodTruckDataManager* Store() const;
    FoodTruckEventPlayerData& record() { return *record_; }
    const FoodTruckEventPlayerData& record() const { return *record_; }
    Engine::RandomSource& Random() const;
    std::int32_t CurrentLevel() const;
    bool IsInCoreGame() const;

    void LoadPlayerData();
    void SetDateTimeAccordingToData();
    void NewRecord();
    void AnnounceEvent();
    void StartEvent();
    void EndEvent();
    void EndRaceByBotWin();
    void CloseRace();
    void ListenToEnergy();
    void StopListeningToEnergy();
    void RefreshProgressView();
    void QueueRaceView(bool immediateNext);
    void OpenRaceView(bool automatic);
    void QueueParticipatePopup();
    void Changed();
    // The popup of that kind, when it is made (always without the scene's views).
    template <class T>
    T* MadePopup(FoodTruckTimedPopup popup) const;
    // Hands the popup (when made) the countdown kept for it, if any.
    void HandCountdown(FoodTruckTimedPopup popup);

    FoodTruckEventPlayerData* record_ = &unsavedRecord_;
    FoodTruckEventPlayerData unsavedRecord_;
    Engine::DateTime eventStartTime_ = Engine::DateTime::MinValue();
    Engine::DateTime eventEndTime_ = Engine::DateTime::MinValue();
    bool isEventRunningRightNow_ = false;
    // The countdowns handed to the popups (their end), kept for a popup made later.
    std::optional<Engine::DateTime> announcementEnd_;
    std::optional<Engine::DateTime> participateEnd_;
    std::optional<Engine::DateTime> raceEnd_;
    bool energyListening_ = false;
    Foundation::TaskEngine::Token energyToken_{};
    Engine::RandomSource* random_ = nullptr;
};

}  // namespace Orvyn::Events::FoodTruckEvent
