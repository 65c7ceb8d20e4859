/*
 * Reports a session, a level and moments of play to the SDK as keyed parameters on the tracking
 * bridge. The values come from the analytics record, the currency tables and the game's managers,
 * looked up when needed and possibly absent. A pause sends the session's totals and stores its end
 * time; the next session start measures the gap from that time, then clears the session's
 * counters. A level's parameters go out just before the SDK is told it is complete. Beside this a
 * routine counts the seconds of play on the board.
 */
#include "analytics/data/tessara_sdk_analytics_handler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analytics/data/analytics_record.h"
#include "analytics/data/currency_tracking_tables.h"
#include "analytics/data/live_event_window_data.h"
#include "analytics/data/sdk_snapshot_sources.h"
#include "analytics/data/snapshot_window_data.h"
#include "content/levels/game_content_handler.h"
#include "contracts/ads/i_ad_availability.h"
#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/content_services.h"
#include "economy/energy/game_energy_handler.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "services/sdk_bridge/adapter/ads_controller.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "services/sdk_bridge/track/tracking_bridge.h"
#include "ui/guards/i_game_manager.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Analytics {

namespace {

using Persistence::CurrencyConstants;
using TessaraSdk::Track::TrackingBridge;

constexpr const char* kLog = "TessaraSdkAnalyticsHandler: ";

// The "order_complete" record names the welcome-back batches by the injection of their orders.
Foundation::OrderCompleteTrackingType TrackingTypeOf(CoreGame::ServeKind kind) {
    // There is no default case, so a compiler can warn when a new kind is not listed. Normal, and
    // a value outside the list, falls through to the return below.
    switch (kind) {
        case CoreGame::ServeKind::Long: return Foundation::OrderCompleteTrackingType::Long;
        case CoreGame::ServeKind::WelcomeBackDay: return Foundation::OrderCompleteTrackingType::InjectionDay;
        case CoreGame::ServeKind::WelcomeBackSession: return Foundation::OrderCompleteTrackingType::InjectionSession;
        case CoreGame::ServeKind::PoolParty: return Foundation::OrderCompleteTrackingType::PoolParty;
        case CoreGame::ServeKind::WaveRush: return Foundation::OrderCompleteTrackingType::WaveRush;
        case CoreGame::ServeKind::Normal: break;
    }
    return Foundation::OrderCompleteTrackingType::Normal;
}

}  // namespace

const std::vector<std::string>& TessaraSdkAnalyticsHandler::RunningEventOrder() {
    // Built on the first call and kept for the rest of the process, so the returned reference
    // stays valid.
    static const std::vector<std::string> order = {
        "SlotMachine", "MergeMania",   "FoodTruckRace", "DogRescue",   "BalloonRise", "WaveRush",
        "TileBreaker", "DiceRoll",     "MiniGrid",      "PuzzleMaster", "HappyCustomer", "PoolParty",
        "Leaderboard", "MSB",          "MineBoard",     "AdPass"};
    return order;
}

// ---- Life cycle ----

void TessaraSdkAnalyticsHandler::Awake() {
    TessaraSdk::SdkManager::Instance()->OnAwake();
    StartCoroutine(PuzzleTimeRoutine());
    // The home screen view comes in as a fan-out step with its own place in the order, so it is
    // reported in a fixed position among the other steps.
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kTessaraSdkAnalyticsHandlerOnHomeScreenView,
                                 [this](const CoreGame::FanOutContext&) { OnHomeScreenView(); });
}

void TessaraSdkAnalyticsHandler::Start() {
    // After the scene's Awake calls, so that the serve's own listeners (the events' extras,
    // which pay first) are ahead of the record that reports what the order earned.
    if (auto* levels = FindOne<CoreGame::ICoreLevelManager>())
        levels->onServed.Add(this, [this](const CoreGame::ServeEvent& served) {
            // The kind is translated here, so OnOrderCompleted deals only in tracking types.
            OnOrderCompleted(served.order, TrackingTypeOf(served.kind));
        });
}

void TessaraSdkAnalyticsHandler::OnEnable() {
    // The flag makes a second enable do nothing. Hooking twice would report each session start
    // twice and lose the first tokens, which OnDisable needs to unhook.
    if (_subscribed) return;
    auto& bridge = TrackingBridge::Instance();
    // The bridge raises both on the main thread; the bind keeps a destroyed handler deaf.
    _newSessionToken = bridge.OnNewSessionStart.Add(Engine::BindTo(this, &TessaraSdkAnalyticsHandler::OnSessionStart));
    _nSecDataToken = bridge.OnSessionNSecTrackingDataNeeded.Add(
        Engine::BindTo(this, &TessaraSdkAnalyticsHandler::OnSessionNSecTrackingDataNeeded));
    _subscribed = true;
}

void TessaraSdkAnalyticsHandler::OnDisable() {
    // The tokens are only valid after OnEnable has run, so without the flag set there is nothing
    // to remove. Clearing it afterwards lets the handler be enabled again.
    if (!_subscribed) return;
    auto& bridge = TrackingBridge::Instance();
    bridge.OnNewSessionStart.Remove(_newSessionToken);
    bridge.OnSessionNSecTrackingDataNeeded.Remove(_nSecDataToken);
    _subscribed = false;
}

void TessaraSdkAnalyticsHandler::OnApplicationPause(bool paused) {
    if (paused)
        OnPauseGame();
    else
        OnResumeGame();
}

// Adds a second to both counters for each tick spent on the board with no popup open.
// OnSessionStart sets only the session's counter back to zero.
Engine::Routine TessaraSdkAnalyticsHandler::PuzzleTimeRoutine() {
    while (true) {
        co_await Engine::WaitForSeconds(1.0);
        const auto* popups = FindOne<IPopupOpenState>();
        // The state is looked at once, after the wait, and stands for the whole second: a popup
        // opened just before the tick costs that second, and one closed just before it costs
        // nothing.
        if ((popups && popups->IsAnyPopupOpen()) || !IsInCoreGame()) continue;
        _totalTimeSpentOnPuzzleScreenBySesstion += 1.0f;
        _totalTimeSpentOnPuzzleScreenByNSec += 1.0f;
    }
}

// ---- Pause, resume and the session ----

void TessaraSdkAnalyticsHandler::OnPauseGame() {
    // The trackers must not close a session the start has not opened yet.
    const auto* game = FindOne<UI::IGameManager>();
    if (!game || !game->IsLoadComplete()) return;
    // The parameters are set and the end time is stored before the SDK is told of the pause below,
    // so both are in place when it acts on it.
    SendSessionParameters();
    if (TessaraSDKPlayerData* sdk = SdkData()) {
        // OnSessionStart measures the gap between sessions from this time, so it is saved at once
        // in case the process does not come back.
        sdk->sessionEndTime = Foundation::CustomeTimer::GetCurrentTime();
        SaveData();
    }
    TessaraSdk::SdkManager::Instance()->OnPause();
}

void TessaraSdkAnalyticsHandler::OnResumeGame() {
    // A resume resets nothing by itself. The session's counters restart in OnSessionStart, which
    // runs when the bridge says that a new session has begun.
    TessaraSdk::SdkManager::Instance()->OnResume();
}

void TessaraSdkAnalyticsHandler::SendSessionParameters() {
    CurrencyTrackingTables* tables = Tables();
    TessaraSDKPlayerData* sdk = SdkData();
    // With either one missing nothing is sent, so the session's values go out as a full set or not
    // at all.
    if (!tables || !sdk) return;
    const std::int32_t gems = GemBalance();
    const std::int32_t lowest = sdk->lowestGemCountBySession;
    const std::int32_t completed = sdk->noOfLevelCompletedInSession;
    // The final values must be written before the two currency lists are read further down, or
    // those would go out without the closing balances.
    tables->UpdateSessionCurrencyFinalValues();
    tables->UpdateIAPCurrencyFinalValues();
    SaveData();
    SetExtraParameter("ts_event_time_spent_on_puzzle", PuzzleSecondsBySession());
    SetExtraParameter("ts_event_end_wallet_balance", gems);
    SetExtraParameter("ts_event_lowest_wallet_in_session", lowest);
    // The completed count goes first and the second part is a fixed 0, so three finished levels
    // give "3_0".
    SetExtraParameter("ts_event_num_puzzles_cleared_and_failed", std::to_string(completed) + "_0");
    SetExtraParameter("ts_event_total_earn_actions", sdk->noOfEarnActionsInSession);
    SetExtraParameter("ts_event_running_event_names", sdk->GetRunningEventNamesBySession());
    SetExtraParameter("ts_event_game_currency_info", tables->GetSessionCurrencyInfoList());
    SetExtraParameter("ts_event_iap_currencies_earned", tables->GetIAPCurrencyInfoList());
}

void TessaraSdkAnalyticsHandler::OnSessionStart() {
    const std::int32_t gems = GemBalance();
    // Sent before the record is looked for, so the starting balance is reported even when the rest
    // cannot be.
    SetExtraParameter("ts_event_start_wallet_balance", gems);
    TessaraSDKPlayerData* sdk = SdkData();
    if (!sdk) {
        Engine::Log::Warning(std::string(kLog) + "no analytics record; the session start is not reported");
        return;
    }
    const Engine::DateTime now = Foundation::CustomeTimer::GetCurrentTime();
    // A record that never saw a session end (a stored text without the key) has no gap to
    // report; measuring from the minimum date would overflow the tracker's integers.
    const bool known = sdk->sessionEndTime != Engine::DateTime::MinValue();
    // Without a known end the gap stays at zero and both parameters below are sent as 0.
    const Engine::TimeSpan gap = known ? now - sdk->sessionEndTime : Engine::TimeSpan();
    // Both values describe the same gap with the fraction cut off: 36 hours give 1 day and 129600
    // seconds.
    SetExtraParameter("ts_event_elapsed_days", TruncateToInt32(gap.TotalDays()));
    SetExtraParameter("ts_event_time_from_last_session", TruncateToInt32(gap.TotalSeconds()));

    _totalTimeSpentOnPuzzleScreenBySesstion = 0.0f;
    // The lowest balance starts at what the player holds now, so the session's low cannot be a
    // value left from an earlier session.
    sdk->lowestGemCountBySession = gems;
    sdk->noOfLevelCompletedInSession = 0;
    sdk->noOfEarnActionsInSession = 0;
    sdk->runningEventListBySession.clear();
    // Moves the stored end up to the start, so a session that never reaches a pause still leaves a
    // time to measure the next gap from.
    sdk->sessionEndTime = now;
    if (CurrencyTrackingTables* tables = Tables()) {
        tables->ResetSessionCurrencyTracking();
        tables->ResetIAPCurrencyTracking();
    }
    SaveData();
    // True because this is where the content variant is read anew; the level and board calls pass
    // false and go on with the stored one.
    RefreshContentInfraTracking(true);
}

// ---- Levels ----

void TessaraSdkAnalyticsHandler::OnLevelStart(int levelNo) {
    TessaraSdk::PuzzleController::GetInstance().OnLevelStart(levelNo);
    SetExtraParameter("tp_event_puzzle_type", kPuzzleType);
}

void TessaraSdkAnalyticsHandler::OnLevelComplete(int levelNo, int timeToClearLevel, int score) {
    // The SDK closes the puzzle record in the call below, so its parameters go first.
    SendPuzzleParameters();
    TessaraSdk::PuzzleController::GetInstance().OnLevelComplete(levelNo, timeToClearLevel, score);
    RefreshContentInfraTracking(false);
}

void TessaraSdkAnalyticsHandler::SendPuzzleParameters() {
    AnalyticsRecord* record = Record();
    CurrencyTrackingTables* tables = Tables();
    // Both are needed for the set, so a missing one means that the level completes without these
    // parameters.
    if (!record || !tables) return;
    TessaraSDKPlayerData* sdk = &record->SdkData();
    // The energy is read from the level's currency counts in the core game data, while the stars,
    // gems and popup counts come from the SDK's part of the same record.
    const std::int32_t energySpent = record->coreGameAnalyticsData.GetLevelCurrencyQuantity(CurrencyConstants::ENERGY);
    const std::int32_t stars = sdk->starEarnCountByLevel;
    const std::int32_t lowestGems = sdk->lowestGemCountByLevel;
    // Manual popups come before automatic ones: three opened by hand and one by itself give "3_1".
    const std::string popups = std::to_string(sdk->manualOpenPopupCount) + "_" + std::to_string(sdk->autoOpenPopupCount);
    // Closes the level's currency values before the list is built from them below.
    tables->UpdateLevelCurrencyFinalValues();
    SetExtraParameter("tp_event_puzzle_retry_count", 1);
    SetExtraParameter("tp_event_life_used_in_puzzle", energySpent);
    SetExtraParameter("tp_event_game_progression_score", stars);
    SetExtraParameter("tp_event_lowest_wallet_in_puzzle", lowestGems);
    SetExtraParameter("tp_event_game_currency_info", tables->GetLevelCurrencyInfoList());
    SetExtraParameter("tp_event_popup_surfaced_on_puzzle", popups);
}

// ---- Moments of play ----

void TessaraSdkAnalyticsHandler::OnOutOfEnergy() {
    // The same moment is reported under three keys, one each for the puzzle, the session and the
    // N-second window. They go out first, so a missing energy handler only costs the choke points.
    SetExtraParameter("tp_event_ooc_view", 1);
    SetExtraParameter("ts_event_ooc_view", 1);
    SetExtraParameter("tsNSec_event_ooc_view", 1);
    const auto* energy = FindOne<CoreGame::Economy::GameEnergyHandler>();
    if (!energy) return;
    const std::int32_t price = energy->GetCurrentGemEnergyData().gemCount;
    const auto* ads = FindOne<CoreGame::IAdAvailability>();
    const bool adAvailable = ads && ads->IsAdAvailable(CoreGame::AdLocation::EnergyPopup);
    // A player who can pay is not stuck, and a balance equal to the price is enough. At a price of
    // 10, a player with 4 gems reports the first choke point, and the second as well only when no
    // advert is available; one with 10 gems reports neither.
    if (GemBalance() >= price) return;
    SetExtraParameter("tp_event_choke_point1_in_puzzle", 1);
    if (!adAvailable) SetExtraParameter("tp_event_choke_point2_in_puzzle", 1);
}

void TessaraSdkAnalyticsHandler::OnPopupOpenInCoreGame(bool isItAutoPopup) {
    // Popups outside the core game are not counted, neither for the window nor for the level.
    if (!IsInCoreGame()) return;
    // Sent ahead of the record's check, so the window's count does not depend on a record being
    // there.
    SetExtraParameter("tsNSec_event_num_popup_views", 1);
    TessaraSDKPlayerData* sdk = SdkData();
    if (!sdk) return;
    // SendPuzzleParameters reads these two counters and joins them into the level's popup text.
    if (isItAutoPopup)
        ++sdk->autoOpenPopupCount;
    else
        ++sdk->manualOpenPopupCount;
    SaveData();
}

// This view and the three moments after it each send a plain 1 per call; no running total is kept
// here.
void TessaraSdkAnalyticsHandler::OnHomeScreenView() { SetExtraParameter("tsNSec_event_num_home_screen_views", 1); }
void TessaraSdkAnalyticsHandler::OnPuzzleScreenView() { SetExtraParameter("tsNSec_event_num_puzzle_screen_views", 1); }
void TessaraSdkAnalyticsHandler::OnStoreScreenView() { SetExtraParameter("tsNSec_event_num_store_screen_views", 1); }
void TessaraSdkAnalyticsHandler::OnEarnAction() { SetExtraParameter("tsNSec_event_total_earn_actions", 1); }

void TessaraSdkAnalyticsHandler::AddRunningEventName(const std::string& eventName) {
    // The next save of the record takes it along.
    if (TessaraSDKPlayerData* sdk = SdkData()) sdk->AddRunningEventBySession(eventName);
}

void TessaraSdkAnalyticsHandler::OnEnterInCoreGame() {
    if (TessaraSDKPlayerData* sdk = SdkData()) {
        // Saved at once, so the entry time is stored even when the refresh below stops early for
        // want of a content handler.
        sdk->lastCoreGameEntryTime = Foundation::CustomeTimer::GetCurrentTime();
        SaveData();
    }
    RefreshContentInfraTracking(false);
}

void TessaraSdkAnalyticsHandler::RefreshContentInfraTracking(bool updateVariant) {
    TessaraSDKPlayerData* sdk = SdkData();
    const auto* content = FindOne<CoreGame::GameContentHandler>();
    // When either is missing the text from the last refresh stays in the record.
    if (!sdk || !content) return;
    // The choice is held for the session, so a variant that changes in the middle of it shows only
    // after the next session start.
    if (updateVariant) sdk->contentShownVariant = content->IsAb1VariantSelected() ? 1 : 0;
    // A stored value below 0 means that no variant was read yet. It is reported as 0, while the
    // stored value stays as it is.
    const std::int32_t variant = sdk->contentShownVariant < 0 ? 0 : sdk->contentShownVariant;
    // Seven fields, of which the third and the last are a fixed 0. With the infra on, a level
    // returned, no restart, variant 1 and a timestamp of 1700 the text is "1_1_0_0_1_1700_0".
    sdk->contentInfraTrackingS36 = std::to_string(content->LastInfraOn ? 1 : 0) + "_" +
                                   std::to_string(content->LastLevelDataReturnedLevel ? 1 : 0) + "_0_" +
                                   std::to_string(content->LastLevelRestartNow ? 1 : 0) + "_" + std::to_string(variant) +
                                   "_" + std::to_string(content->LastGetLevelDataCallTimestamp) + "_0";
    SaveData();
}

// ---- Parameters ----

void TessaraSdkAnalyticsHandler::SetExtraParameter(std::string_view key, std::int32_t value) {
    // Each overload logs the value and then passes it on in its own type, so the bridge gets a
    // number as a number and not as text.
    Engine::Log::Info(std::string(kLog) + std::string(key) + " = " + std::to_string(value));
    TrackingBridge::Instance().SetExtraParameter(key, value);
}

void TessaraSdkAnalyticsHandler::SetExtraParameter(std::string_view key, double value) {
    Engine::Log::Info(std::string(kLog) + std::string(key) + " = " + std::to_string(value));
    TrackingBridge::Instance().SetExtraParameter(key, value);
}

void TessaraSdkAnalyticsHandler::SetExtraParameter(std::string_view key, std::string_view value) {
    Engine::Log::Info(std::string(kLog) + std::string(key) + " = " + std::string(value));
    TrackingBridge::Instance().SetExtraParameter(key, value);
}

// The texts are built for the log line alone; the bridge is given the list itself.
void TessaraSdkAnalyticsHandler::SetExtraParameter(std::string_view key, const TessaraSdk::Track::CurrencyList& value) {
    const auto texts = TessaraSdk::Track::BuildCurrencyTexts(value);
    Engine::Log::Info(std::string(kLog) + std::string(key) + " = " + texts.names + " " + texts.infos);
    TrackingBridge::Instance().SetExtraParameter(key, value);
}

// ---- Look-ups ----

AnalyticsRecord* TessaraSdkAnalyticsHandler::Record() const { return FindOne<AnalyticsRecord>(); }
// Looked up at each call rather than kept, so a part that comes or goes later is noticed. The
// result can be null, and callers have to test it.
CurrencyTrackingTables* TessaraSdkAnalyticsHandler::Tables() const { return FindOne<CurrencyTrackingTables>(); }
SnapshotWindowData* TessaraSdkAnalyticsHandler::Window() const { return FindOne<SnapshotWindowData>(); }
LiveEventWindowData* TessaraSdkAnalyticsHandler::LiveEvents() const { return FindOne<LiveEventWindowData>(); }

// The pointer leads into the record itself, so writes through it change the record directly and
// need a SaveData to be stored. Null means there is no record.
TessaraSDKPlayerData* TessaraSdkAnalyticsHandler::SdkData() const {
    AnalyticsRecord* record = Record();
    return record ? &record->SdkData() : nullptr;
}

// Without a record this does nothing, so callers need no test of their own before saving.
void TessaraSdkAnalyticsHandler::SaveData() const {
    if (AnalyticsRecord* record = Record()) record->SaveData();
}

std::int32_t TessaraSdkAnalyticsHandler::RewardValue(const std::string& id) const {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    // The SDK asks for its snapshots from its own start on, also while the language picker or the
    // connectivity gate holds the game's start, before the store's handlers are set up: there is
    // no balance yet, and none to ask for.
    return rewards && rewards->HandlerOf(id) ? rewards->GetRewardValue(id) : 0;
}

std::int32_t TessaraSdkAnalyticsHandler::GemBalance() const { return RewardValue(CurrencyConstants::GEM); }

bool TessaraSdkAnalyticsHandler::IsInCoreGame() const {
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    return mode && mode->IsInCoreGame();
}

// Gives 0 when no level source is found.
std::int32_t TessaraSdkAnalyticsHandler::CurrentCoreGameLevel() const {
    const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
    return level ? level->CurrentCoreGameLevel() : 0;
}

std::int32_t TruncateToInt32(double value) {
    // Only NaN differs from itself. It has to be caught first, because the clamp would let it
    // through and casting it to an integer is undefined.
    if (!(value == value)) return 0;
    constexpr double kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    constexpr double kMin = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    // Clamped before the cast, since casting a double outside the range is undefined. The fraction
    // is cut toward zero, so -1.9 gives -1, and 1e12 gives 2147483647.
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), kMin, kMax));
}

std::int32_t MinutesLeftUntil(const Engine::DateTime& now, const Engine::DateTime& end) {
    // Floor counts full minutes only: 90 seconds left give 1, 59 seconds give 0. An end already
    // past gives 0 as well, and a very distant one is capped by TruncateToInt32.
    const float whole = std::floor(static_cast<float>((end - now).TotalMinutes()));
    return whole <= 0.0f ? 0 : TruncateToInt32(whole);
}

}  // namespace Orvyn::Analytics
