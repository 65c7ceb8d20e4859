// The N-second snapshot of the SDK analytics handler: the window's parameters, the slots
// s23 to s39, the "gameNSec" shared record and the window reset.

#include <algorithm>

#include "analytics/data/ad_pass_data_nsec_event.h"
#include "analytics/data/currency_tracking_tables.h"
#include "analytics/data/dog_rescue_data_nsec_event.h"
#include "analytics/data/live_event_window_data.h"
#include "analytics/data/sdk_snapshot_sources.h"
#include "analytics/data/season_pass_data_nsec_event.h"
#include "analytics/data/slot_machine_data_nsec_event.h"
#include "analytics/data/snapshot_window_data.h"
#include "analytics/data/tessara_sdk_analytics_handler.h"
#include "analytics/data/tile_breaker_data_nsec_event.h"
#include "engine/assets/pseudonymous_id.h"
#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/currency_constants.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"
#include "services/sdk_bridge/track/shared_tracker.h"

namespace Orvyn::Analytics {

namespace {

using Persistence::CurrencyConstants;

// Turns a slot number into its parameter key: 37 gives "tsNSec_event_s37".
std::string Slot(int number) { return "tsNSec_event_s" + std::to_string(number); }

// Unix seconds of a date the event data gives in local time.
std::int64_t LocalUnixSeconds(const Engine::DateTime& date) {
    // A UTC date is converted as it stands. A date of another kind first has the device's offset
    // taken off, so 12:00 at an offset of two hours ahead counts as 10:00 UTC.
    if (date.Kind() == Engine::DateTimeKind::Utc) return date.ToUnixTimeSeconds();
    return (date - Engine::Clocks::Device().CurrentOffset()).ToUnixTimeSeconds();
}

// The event board's slot is set only for a started, running event with an id and a dated schedule.
bool EventBoardReportable(const EventBoardState& board) {
    // Callers read the schedule and its start date without testing them again, so both checks must
    // stay here. The schedule is tested before its start date is read.
    return board.started && board.runningNowOrActive && !board.eventId.empty() && board.schedule &&
           board.schedule->startDate;
}

}  // namespace

// Walks the fixed name order and asks the sources about each name, so the result doesn't depend on
// the order in which the sources are found. Two running sources with the same name add it once per
// entry of that order, and a source whose name isn't in the order is left out.
std::vector<std::string> TessaraSdkAnalyticsHandler::GetRunningEventNames() const {
    std::vector<std::string> running;
    const auto& sources = FindAll<IRunningEventSource>();
    for (const std::string& name : RunningEventOrder()) {
        const bool now = std::any_of(sources.begin(), sources.end(), [&](const auto& source) {
            return source && source->RunningEventName() == name && source->IsEventRunningNow();
        });
        if (now) running.push_back(name);
    }
    return running;
}

// Answers one request in three steps: bring the window's values up to date, hand them to the
// parameters, slots and shared record, then start the next window. The steps can't be swapped,
// since the last one overwrites what the second one reads.
void TessaraSdkAnalyticsHandler::OnSessionNSecTrackingDataNeeded() {
    CurrencyTrackingTables* tables = Tables();
    SnapshotWindowData* window = Window();
    TessaraSDKPlayerData* sdk = SdkData();
    // The live-event part is tested here although it isn't kept, because the slot methods fetch it
    // again and use it without a check. Returning here also skips the reset, so the puzzle seconds
    // go on adding up into the next request.
    if (!tables || !window || !LiveEvents() || !sdk) {
        Engine::Log::Warning("TessaraSdkAnalyticsHandler: no analytics record; the snapshot goes without the game's values");
        return;
    }
    // Names already gathered in this window are kept, even if their event has ended since. Only an
    // empty list is filled with what is running now.
    if (sdk->runningEventListByNSec.empty()) sdk->runningEventListByNSec = GetRunningEventNames();
    if (IsInCoreGame()) window->RefreshSourceItemsOnBoardNsecData();
    // Must run before the currency list is read a few lines down, so that the list holds the
    // window's closing values.
    tables->UpdateNSecCurrencyFinalValues();

    SetExtraParameter("tsNSec_event_time_spent_on_puzzle", PuzzleSecondsByNSec());
    SetExtraParameter("tsNSec_event_lowest_wallet_in_session", sdk->lowestGemCountNsec);
    SetExtraParameter("tsNSec_event_game_currency_info", tables->GetNSecCurrencyInfoList());
    SetExtraParameter("tsNSec_event_running_event_names", sdk->GetRunningEventNamesByNSec());

    SetNSecSnapshotSlots(*sdk);
    SendGameNSecSharedTracking();

    // The window closes only after every slot and the shared record have taken their values.
    sdk->lowestGemCountNsec = GemBalance();
    // The new window opens with the events running at this moment, just as its lowest gem count
    // starts from the present balance and can be lowered from there.
    sdk->runningEventListByNSec = GetRunningEventNames();
    // Only the window's counter restarts; the counter for the session keeps running across
    // windows.
    _totalTimeSpentOnPuzzleScreenByNSec = 0.0f;
    window->ResetNSecTracking();
    // Saved after the resets, so the stored record already describes the new window and a restart
    // doesn't bring back values that were just reported.
    SaveData();
}

// Depends on the request's guard for the window and live-event parts, and must run before that
// request resets them. A slot whose source is absent or has nothing to report is not set at all,
// rather than set to an empty text.
void TessaraSdkAnalyticsHandler::SetNSecSnapshotSlots(TessaraSDKPlayerData& sdk) {
    // Both found by the request that fills the slots.
    SnapshotWindowData* window = Window();
    LiveEventWindowData* events = LiveEvents();
    SetExtraParameter(Slot(23), sdk.GetBubbleItemAdData());
    SetExtraParameter(Slot(24), sdk.GetBubbleItemGemData());
    SetExtraParameter(Slot(25), window->GetIapDataNsecEvent());
    SetExtraParameter(Slot(26), window->GetAdViewDataNsecEvent());

    // The text is read before the reset below, which clears the data. That data is dropped only
    // once it has gone into the slot and the pool party source agrees; without that source it
    // stays for a later window.
    const std::string poolParty = window->GetPoolPartyDataNsecEvent();
    if (!poolParty.empty()) {
        SetExtraParameter(Slot(28), poolParty);
        const auto* pool = FindOne<IPoolPartySnapshotSource>();
        if (pool && pool->CanResetNSecEventData()) sdk.poolPartyDataNsecEvent.reset();
    }
    SetEventSlots();  // s31 and s32

    const auto* area = FindOne<IAreaNumberSource>();
    const auto phone = Platform::Services::Phone();
    // Level, area and a pseudonymous device id, joined by underscores. Level 12 in area 3 gives
    // "12_3_" followed by the id. Without an area source the middle part is 0, and without phone
    // services the text ends at the second underscore.
    SetExtraParameter(Slot(29), std::to_string(CurrentCoreGameLevel()) + "_" +
                                    std::to_string(area ? area->CurrentAreaNo() : 0) + "_" +
                                    (phone ? Engine::PseudonymousId(phone->DeviceUniqueId()) : std::string()));
    SetExtraParameter(Slot(30), sdk.GetButtonClickCount());
    SetExtraParameter(Slot(34), std::to_string(RewardValue(CurrencyConstants::XP_LEVEL)) + "_" +
                                    std::to_string(RewardValue(CurrencyConstants::XP_POINT)));

    // Taken once, so the minutes left of both boards below are measured from the same moment.
    const Engine::DateTime now = Foundation::CustomeTimer::GetCurrentTime();
    if (const auto* msb = FindOne<IMultiStageBoardSnapshotSource>()) {
        const EventBoardState board = msb->MultiStageBoardState();
        if (EventBoardReportable(board)) {
            // A board without discovery data is still reported, with default counts in place of
            // the missing ones.
            const EventBoardDiscoveries found = board.discoveries.value_or(EventBoardDiscoveries{});
            SetExtraParameter(Slot(37),
                              events->GetMSBDataNsecEvent(board.eventId, LocalUnixSeconds(*board.schedule->startDate),
                                                          MinutesLeftUntil(now, board.schedule->endDate),
                                                          board.currentStage, found.totalDiscovered,
                                                          found.mainChainDiscovered, found.subChainDiscovered));
        }
    }
    if (const auto* dig = FindOne<IDigBoardSnapshotSource>()) {
        const DigBoardSnapshotValues values = dig->DigBoardSnapshot();
        // A reference into the local snapshot, so that snapshot must live as long as the board is
        // used.
        const EventBoardState& board = values.board;
        if (EventBoardReportable(board)) {
            const std::int32_t discovered = board.discoveries ? board.discoveries->totalDiscovered : 0;
            SetExtraParameter(Slot(39), events->GetMineBoardDataNsecEvent(
                                            board.eventId, LocalUnixSeconds(*board.schedule->startDate),
                                            MinutesLeftUntil(now, board.schedule->endDate), board.currentStage,
                                            values.milestoneClaimedLevel, values.milestoneTokens,
                                            values.miningToolBalance, discovered));
        }
    }
    // The last generators' text stays between windows and goes again from the map screen.
    const std::string sources = window->GetSourceItemsOnBoardNsecData();
    // An empty text means no generators have been recorded, and the slot is then left unset.
    if (!sources.empty()) SetExtraParameter(Slot(35), sources);
    if (!sdk.contentInfraTrackingS36.empty()) SetExtraParameter(Slot(36), sdk.contentInfraTrackingS36);
}

// Fills s31 and s32, each on its own: a missing or idle event leaves its slot unset without
// holding back the other.
void TessaraSdkAnalyticsHandler::SetEventSlots() {
    LiveEventWindowData* events = LiveEvents();
    const Engine::DateTime now = Foundation::CustomeTimer::GetCurrentTime();
    if (const auto* dice = FindOne<IDiceRollSnapshotSource>()) {
        const auto values = dice->DiceRollSnapshot();
        // An event that is over still reports while it can be played. Its minutes left are then 0
        // if the end date has passed, since that value is not allowed below 0. Without an end date
        // the slot is skipped.
        if (values && (values->runningNow || (values->over && values->canStillPlay)) && values->remoteDateEnd)
            SetExtraParameter(Slot(31), events->GetDiceRollDataNsecEvent(
                                            values->eventId, MinutesLeftUntil(now, *values->remoteDateEnd),
                                            values->currentStage, values->diceBalance, values->notesBalance));
    }
    if (const auto* wave = FindOne<IWaveRushSnapshotSource>()) {
        // The snapshot is asked for only while the event runs; otherwise the empty optional skips
        // the slot.
        const auto values = wave->IsEventRunningNow() ? wave->WaveRushSnapshot() : std::nullopt;
        if (values) {
            // Keeps the race number between 1 and the races per event: with 5 races, a saved 0
            // becomes 1 and a saved 7 becomes 5. The inner maximum keeps the upper bound at 1 or
            // more, because std::clamp requires that it isn't below the lower one.
            const std::int32_t race = std::clamp(values->savedRaceCount, 1, std::max(1, values->racesPerEvent));
            // A race without an end time sends 0, the same as one whose time has run out.
            const std::int32_t left = values->raceEndTime ? MinutesLeftUntil(now, *values->raceEndTime) : 0;
            const WaveRushRace scores = values->currentRace.value_or(WaveRushRace{});
            SetExtraParameter(Slot(32), events->GetWaveRushDataNsecEvent(race, left, scores.playerServedOrders,
                                                                         scores.botServedOrders));
        }
    }
}

// Collects five feature texts into one record. Nothing is sent when all are empty, but a single
// filled text is enough to send it. Each text has its own slot whatever the others hold, so with
// only the tile breaker active S4 is filled while S2, S3, S5 and S6 stay empty.
void TessaraSdkAnalyticsHandler::SendGameNSecSharedTracking() {
    const std::string dogRescue = DogRescueDataNsecEvent::GetCurrentDataString();
    const std::string seasonPass = SeasonPassDataNsecEvent::GetCurrentDataString();
    const std::string tileBreaker = TileBreakerDataNsecEvent::GetCurrentDataString();
    const std::string slotMachine = SlotMachineDataNsecEvent::GetCurrentDataString();
    const std::string adPass = AdPassDataNsecEvent::GetCurrentDataString();
    if (dogRescue.empty() && seasonPass.empty() && tileBreaker.empty() && slotMachine.empty() && adPass.empty()) return;
    TessaraSdk::Track::SharedTracker record;
    record.Parent = kGameNSecName;
    record.S(1) = kGameNSecName;
    record.S(2) = dogRescue;
    record.S(3) = seasonPass;
    record.S(4) = tileBreaker;
    record.S(5) = slotMachine;
    record.S(6) = adPass;
    record.SendTracking();
    LogSharedRecord(record);
}

}  // namespace Orvyn::Analytics
