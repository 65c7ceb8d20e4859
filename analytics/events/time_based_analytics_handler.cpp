/*
 * Reports play statistics at each start, at level completion and at area completion. The start-up
 * step loads the record, sends summaries for the ended day and run, advances the session counters,
 * then sends what the saved game held. The day and session summaries read their tallies, then
 * reset and save them, so a tally covers the time since its last summary. Most collaborators are
 * looked up on use, and a missing one usually turns into a 0 or an empty text, not a skipped
 * event. The event methods only format their arguments for Send, some also for Design, and keep no
 * state.
 */
#include "analytics/events/time_based_analytics_handler.h"

#include "analytics/data/analytics_record.h"
#include "analytics/data/level_analytics_data.h"
#include "analytics/events/analytics_currency_range_finder.h"
#include "analytics/events/saved_play_counts.h"
#include "board/grid/board_item_data_handler.h"
#include "contracts/analytics/common_analytics_constants.h"
#include "contracts/fan_out/fan_out.h"
#include "engine/core/log.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/time_handler.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/gifts/character_data_handler.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Analytics {

// Nothing is sent here: Init runs later, at its place in the fan-out order. The callback holds a
// plain this pointer, so it may only run while the handler exists.
void TimeBasedAnalyticsHandler::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kTimeBasedAnalyticsHandlerInit,
                                 [this](const CoreGame::FanOutContext&) { Init(); });
}

using C = CommonAnalyticsConstants;

namespace {

// Null in gives null out. The result points into the record, so it lives no longer than the record
// does, and saving still has to go through the record itself.
CoreGameAnalyticsData* RecordOf(AnalyticsRecord* data) { return data ? &data->coreGameAnalyticsData : nullptr; }

// These are lookup keys for the record's tallies, the range finder and the reward data. The event
// parameter names come from CommonAnalyticsConstants instead, so a change here alters what is
// looked up, not what most events call it.
constexpr const char* kEnergy = "Energy";
constexpr const char* kCoin = "Coin";
constexpr const char* kGem = "Gem";

}  // namespace

// ---- Start ----

void TimeBasedAnalyticsHandler::Init() {
    Manager();
    // Loaded before anything below reads a tally. Without a record the start still goes on, and
    // the summaries report 0 spent.
    if (AnalyticsRecord* data = Data()) {
        data->LoadData();
        data->Init();
    }

    // A missing time handler ends the whole step, so the snapshots and the energy event further
    // down are not sent either.
    auto* time = FindOne<Foundation::TimeHandler>();
    if (!time) {
        // Without the calendar there is nothing to count a start against.
        Engine::Log::Error("[TimeBasedAnalyticsHandler] No time handler in the library; the start is not counted");
        return;
    }

    if (time->IsDayChanged) SendDaySummary();
    // The run that ended is the one the session counter still names; the first run has none.
    const std::int32_t previousSession = time->playerSessionCount.Value();
    if (previousSession != 0) SendSessionSummary(previousSession);
    // The order matters on both sides: the ended run's number was read above, and the day's
    // session number is read below, after the advance, so that it names the run now starting.
    time->AdvanceSessionCounters();

    const std::int32_t daySession = time->playerDaySessionCount.Value();
    // Both numbers are sent less one. With a day count of 1 and a day session of 2 the snapshots
    // carry day 0, session 1; with 3 and 1 they carry day 2, session 0. The pair 1 and 1 would
    // give 0 and 0, and is left out.
    const bool firstRunOfInstallDay = time->CalendarDayCount == 1 && daySession == 1;
    if (!firstRunOfInstallDay) SendSessionStartSnapshots(time->CalendarDayCount - 1, daySession - 1);
    SendEnergyResourceEvent();
}

// The day reported is the one before the current calendar day: a day count of 5 sends 4. The
// levels are read now, at the start, while the spending comes from the day tallies as plain
// numbers, not ranges.
void TimeBasedAnalyticsHandler::SendDaySummary() {
    const auto* time = FindOne<Foundation::TimeHandler>();
    const std::int32_t day = time ? time->CalendarDayCount - 1 : 0;
    AnalyticsRecord* data = Data();
    CoreGameAnalyticsData* record = RecordOf(data);
    // Reads the tally at the moment it is called, so all three calls must come before the reset
    // below.
    const auto spent = [record](const char* currency) { return record ? record->GetDayCurrencyQuantity(currency) : 0; };
    MaxXPLevelByDays(day, XpLevel());
    LevelProgressByDays(day, CurrentLevel());
    EnergySpentByDays(day, spent(kEnergy));
    CoinsSpentByDays(day, spent(kCoin));
    GemsSpentByDays(day, spent(kGem));
    // A non-null record implies non-null data, since one is derived from the other, so data needs
    // no check of its own.
    if (record) {
        // Reset once the amounts are sent, then saved at once; otherwise the next load could bring
        // the old tallies back and the same spending would be counted in two summaries.
        record->ResetDayCurrencyData();
        data->SaveData();
    }
}

// Takes the number of the run that ended, read before the counters advance. Unlike the day summary
// it sends spending as range texts, and it tells the SDK of the session start before any of its
// events go out.
void TimeBasedAnalyticsHandler::SendSessionSummary(std::int32_t session) {
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnSessionStart();
    AnalyticsRecord* data = Data();
    CoreGameAnalyticsData* record = RecordOf(data);
    // Without a record this gives the range that holds 0, not an empty text; the text is empty
    // only when the range finder is missing.
    const auto spent = [&](const char* currency) {
        return RangeOf(currency, record ? record->GetSessionCurrencyQuantity(currency) : 0);
    };
    MaxXPLevelBySessions(session, XpLevel());
    LevelProgressBySessions(session, CurrentLevel());
    EnergySpentBySessions(session, spent(kEnergy));
    CoinsSpentBySessions(session, spent(kCoin));
    GemsSpentBySessions(session, spent(kGem));
    if (record) {
        // Clears the session tallies only. The day and level tallies cover other spans and must
        // survive this call.
        record->ResetSessionCurrencyData();
        data->SaveData();
    }
}

// Describes the saved game, not a live board. The session is the day's own count less one, not the
// running number the session summary uses.
void TimeBasedAnalyticsHandler::SendSessionStartSnapshots(std::int32_t day, std::int32_t session) {
    const auto* saved = FindOne<Persistence::CoreGamePlayDataManager>();
    // With no saved board nothing is sent at all, so these events never report zeros for a player
    // who has no board yet. The check also guards the dereference of the board data below.
    if (!saved || !saved->IsBoardDataExist()) return;
    const auto* gifts = FindOne<Persistence::CharacterDataHandler>();
    const auto* catalogue = FindOne<CoreGame::BoardItemDataHandler>();
    // Built once and asked for all the board, storage and item figures, so the events below
    // describe the same saved state. A missing gift handler counts as an empty gift list.
    const SavedPlayCounts counts(
        *saved->GetBoardData(), saved->GetStorageDataJson(),
        gifts ? gifts->GetGiftRewardList() : std::vector<std::string>{},
        [catalogue](const std::string& itemId) -> const CoreGame::BaseItemDataSO* {
            // The plain pointer keeps nothing alive, so the item data has to be held elsewhere
            // while the counts use it. Without a catalogue each lookup gives null.
            return catalogue ? catalogue->GetBaseItemDataSO(itemId).get() : nullptr;
        });
    Empty_Cells_At_Session_Start(day, session, counts.EmptyCells());
    // This figure comes straight from the gift handler and not from the counts object.
    Stack_Count_At_Session_Start(day, session, gifts ? gifts->GetGiftListCount() : 0);
    Empty_Storage_At_Session_Start(day, session, counts.EmptyStorageSlots());
    const SavedPlayCounts::CurrencyItems items = counts.CurrencyItemCounts();
    Item_At_Session_Start(day, session, items.energy, items.coin, items.gem, items.xp, counts.SpecialItems());
}

// Runs on each start that found a time handler, the very first included. Without a record it does
// nothing; otherwise the quantity is read before the reset and the cleared tally is saved.
void TimeBasedAnalyticsHandler::SendEnergyResourceEvent() {
    AnalyticsRecord* data = Data();
    CoreGameAnalyticsData* record = RecordOf(data);
    if (!record) return;
    if (auto* manager = Manager())
        manager->ResourceEvent_Sink(kEnergy, static_cast<float>(record->GetResourceEventCurrencyQuantity(kEnergy)),
                                    C::ResourceEventItemType::CORE, C::ResourceEventItemId::SourceSpawn);
    record->ResetResourceEventCurrencyData();
    data->SaveData();
}

// ---- Level and area ----

void TimeBasedAnalyticsHandler::LevelChange(std::int32_t level) {
    // Nothing is reset or saved here, unlike in the day and session summaries, so a second call
    // before the caller clears the level tallies sends the same spending again.
    AnalyticsRecord* data = Data();
    CoreGameAnalyticsData* record = RecordOf(data);
    const auto spent = [record](const char* currency) { return record ? record->GetLevelCurrencyQuantity(currency) : 0; };
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    EnergySpentByLevels(level, spent(kEnergy));
    // Stock is what the player holds at this moment, not what was spent, and it goes out as a
    // range while the spent amounts around it are exact.
    EnergyStockByLevels(level, RangeOf(kEnergy, rewards ? rewards->GetRewardValue(kEnergy) : 0));
    CoinsSpentByLevels(level, spent(kCoin));
    GemsSpentByLevels(level, spent(kGem));
    // The record serves only as a gate here: without it the lookup is skipped and both lifetime
    // counts are sent as 0.
    const auto* lifetime = data ? FindOne<LevelAnalyticsData>() : nullptr;
    Total_IAP_Count_by_Level(level, lifetime ? lifetime->GetTotalIAPCount() : 0);
    Total_RV_Count_by_Level(level, lifetime ? lifetime->GetTotalRewardedAdCount() : 0);
}

void TimeBasedAnalyticsHandler::AreaComplete(const std::string& areaId) {
    // The same lifetime counts as at a level change, under the area's id. They are running totals,
    // so the figure for one area alone is the difference between two events.
    const auto* lifetime = Data() ? FindOne<LevelAnalyticsData>() : nullptr;
    Total_IAP_Count_by_Area(areaId, lifetime ? lifetime->GetTotalIAPCount() : 0);
    Total_RV_Count_by_Area(areaId, lifetime ? lifetime->GetTotalRewardedAdCount() : 0);
}

// ---- Day change ----

void TimeBasedAnalyticsHandler::MaxXPLevelByDays(std::int32_t day, std::int32_t xpLevel) {
    // Goes through Send alone; there is no design event for XP levels.
    Send("MaxXPLevelByDays", {{C::DAY_COUNT, Number(day)}, {C::XP_LEVEL_NO, Number(xpLevel)}});
}

void TimeBasedAnalyticsHandler::LevelProgressByDays(std::int32_t day, std::int32_t level) {
    Send("LevelProgressByDays", {{C::DAY_COUNT, Number(day)}, {C::LEVEL_NO, Number(level)}});
    // Day and level both form part of the id and no value is passed, so each pair, such as day 4
    // with level 12, has an id of its own.
    Design(DesignId("LevelProgressByDays", {Number(day), Number(level)}));
}

void TimeBasedAnalyticsHandler::EnergySpentByDays(std::int32_t day, std::int32_t energy) {
    Send("EnergySpentByDays", {{C::DAY_COUNT, Number(day)}, {C::ENERGY, Number(energy)}});
    // Here only the day is in the id and the amount is the value, so the number of ids grows with
    // the days and not with the amounts. The float holds whole numbers exactly up to 16777216.
    Design(DesignId("EnergySpentByDays", {Number(day)}), static_cast<float>(energy));
}

void TimeBasedAnalyticsHandler::CoinsSpentByDays(std::int32_t day, std::int32_t coins) {
    Send("CoinsSpentByDays", {{C::DAY_COUNT, Number(day)}, {C::COIN, Number(coins)}});
    Design(DesignId("CoinsSpentByDays", {Number(day)}), static_cast<float>(coins));
}

void TimeBasedAnalyticsHandler::GemsSpentByDays(std::int32_t day, std::int32_t gems) {
    Send("GemsSpentByDays", {{C::DAY_COUNT, Number(day)}, {C::GEM, Number(gems)}});
    Design(DesignId("GemsSpentByDays", {Number(day)}), static_cast<float>(gems));
}

// ---- Session change ----

void TimeBasedAnalyticsHandler::MaxXPLevelBySessions(std::int32_t session, std::int32_t xpLevel) {
    // The session in this group is the running number of the ended run, as handed to
    // SendSessionSummary.
    Send("MaxXPLevelBySessions", {{C::SESSION_COUNT, Number(session)}, {C::XP_LEVEL_NO, Number(xpLevel)}});
}

void TimeBasedAnalyticsHandler::LevelProgressBySessions(std::int32_t session, std::int32_t level) {
    Send("LevelProgressBySessions", {{C::SESSION_COUNT, Number(session)}, {C::LEVEL_NO, Number(level)}});
}

void TimeBasedAnalyticsHandler::EnergySpentBySessions(std::int32_t session, const std::string& energyRange) {
    // The range is already a text made by RangeOf, so it is passed on unformatted. Having no
    // number to give as a value, the session spending events send no design event.
    Send("EnergySpentBySessions", {{C::SESSION_COUNT, Number(session)}, {C::ENERGY, energyRange}});
}

void TimeBasedAnalyticsHandler::CoinsSpentBySessions(std::int32_t session, const std::string& coinRange) {
    Send("CoinsSpentBySessions", {{C::SESSION_COUNT, Number(session)}, {C::COIN, coinRange}});
}

void TimeBasedAnalyticsHandler::GemsSpentBySessions(std::int32_t session, const std::string& gemRange) {
    Send("GemsSpentBySessions", {{C::SESSION_COUNT, Number(session)}, {C::GEM, gemRange}});
}

// ---- Session start ----

void TimeBasedAnalyticsHandler::Empty_Cells_At_Session_Start(std::int32_t day, std::int32_t session,
                                                             std::int32_t emptyCells) {
    // The session count parameter here holds the session within the day, less one, while the
    // session summaries put the running number under the same name. The two must not be joined on
    // it.
    Send("Empty_Cells_At_Session_Start",
         {{C::DAY_COUNT, Number(day)}, {C::SESSION_COUNT, Number(session)}, {C::EMPTY_CELLS_COUNT, Number(emptyCells)}});
    Design(DesignId("Empty_Cells_At_Session_Start", {Number(day), Number(session)}), static_cast<float>(emptyCells));
}

void TimeBasedAnalyticsHandler::Stack_Count_At_Session_Start(std::int32_t day, std::int32_t session,
                                                             std::int32_t stackCount) {
    Send("Stack_Count_At_Session_Start", {{C::DAY_COUNT, Number(day)},
                                          {C::SESSION_COUNT, Number(session)},
                                          {C::REWARD_STACK_ITEM_COUNT, Number(stackCount)}});
    Design(DesignId("Stack_Count_At_Session_Start", {Number(day), Number(session)}), static_cast<float>(stackCount));
}

void TimeBasedAnalyticsHandler::Empty_Storage_At_Session_Start(std::int32_t day, std::int32_t session,
                                                               std::int32_t emptySlots) {
    Send("Empty_Storage_At_Session_Start", {{C::DAY_COUNT, Number(day)},
                                            {C::SESSION_COUNT, Number(session)},
                                            {C::EMPTY_STORAGE_SLOT_COUNT, Number(emptySlots)}});
    Design(DesignId("Empty_Storage_At_Session_Start", {Number(day), Number(session)}), static_cast<float>(emptySlots));
}

// Sends one event with all five counts, then a design event for each count, as a design event
// carries a single value.
void TimeBasedAnalyticsHandler::Item_At_Session_Start(std::int32_t day, std::int32_t session, std::int32_t energy,
                                                      std::int32_t coin, std::int32_t gem, std::int32_t xp,
                                                      std::int32_t specialItem) {
    Send("Item_At_Session_Start", {{C::DAY_COUNT, Number(day)},
                                   {C::SESSION_COUNT, Number(session)},
                                   {C::ENERGY, Number(energy)},
                                   {C::COIN, Number(coin)},
                                   {C::GEM, Number(gem)},
                                   {C::XP, Number(xp)},
                                   {C::SPECIAL_ITEM, Number(specialItem)}});
    const std::string d = Number(day);
    const std::string s = Number(session);
    // The name becomes the last part of the design id. A count of 0 is sent like any other: energy
    // 3 and coin 0 give two events with the values 3 and 0. A new kind of item has to be added
    // both here and in the list above.
    const std::pair<const char*, std::int32_t> counts[] = {
        {C::ENERGY, energy}, {C::COIN, coin}, {C::GEM, gem}, {C::XP, xp}, {C::SPECIAL_ITEM, specialItem}};
    for (const auto& [name, count] : counts)
        Design(DesignId("Item_At_Session_Start", {d, s, name}), static_cast<float>(count));
}

// ---- Level completion ----

void TimeBasedAnalyticsHandler::EnergySpentByLevels(std::int32_t level, std::int32_t energy) {
    Send("EnergySpentByLevels", {{C::LEVEL_NO, Number(level)}, {C::ENERGY, Number(energy)}});
    Design(DesignId("EnergySpentByLevels", {Number(level)}), static_cast<float>(energy));
}

void TimeBasedAnalyticsHandler::EnergyStockByLevels(std::int32_t level, const std::string& energyRange) {
    // As with the session ranges, a text leaves no value for a design event.
    Send("EnergyStockByLevels", {{C::LEVEL_NO, Number(level)}, {C::ENERGY, energyRange}});
}

void TimeBasedAnalyticsHandler::CoinsSpentByLevels(std::int32_t level, std::int32_t coins) {
    Send("CoinsSpentByLevels", {{C::LEVEL_NO, Number(level)}, {C::COIN, Number(coins)}});
    Design(DesignId("CoinsSpentByLevels", {Number(level)}), static_cast<float>(coins));
}

void TimeBasedAnalyticsHandler::GemsSpentByLevels(std::int32_t level, std::int32_t gems) {
    Send("GemsSpentByLevels", {{C::LEVEL_NO, Number(level)}, {C::GEM, Number(gems)}});
    Design(DesignId("GemsSpentByLevels", {Number(level)}), static_cast<float>(gems));
}

void TimeBasedAnalyticsHandler::Total_IAP_Count_by_Level(std::int32_t level, std::int32_t iapCount) {
    // Purchases go out through Send only, whereas the rewarded ad count below has a design event
    // as well.
    Send("Total_IAP_Count_by_Level", {{C::LEVEL_NO, Number(level)}, {C::IAP_COUNT, Number(iapCount)}});
}

void TimeBasedAnalyticsHandler::Total_RV_Count_by_Level(std::int32_t level, std::int32_t rvCount) {
    Send("Total_RV_Count_by_Level", {{C::LEVEL_NO, Number(level)}, {C::RV_COUNT, Number(rvCount)}});
    Design(DesignId("Total_RV_Count_by_Level", {Number(level)}), static_cast<float>(rvCount));
}

// ---- Area completion ----

void TimeBasedAnalyticsHandler::Total_IAP_Count_by_Area(const std::string& areaId, std::int32_t iapCount) {
    // The area id is passed on as it came, and neither area event has a design counterpart.
    Send("Total_IAP_Count_by_Area", {{C::AREA_ID, areaId}, {C::IAP_COUNT, Number(iapCount)}});
}

void TimeBasedAnalyticsHandler::Total_RV_Count_by_Area(const std::string& areaId, std::int32_t rvCount) {
    Send("Total_RV_Count_by_Area", {{C::AREA_ID, areaId}, {C::RV_COUNT, Number(rvCount)}});
}

// ---- Reads ----

AnalyticsRecord* TimeBasedAnalyticsHandler::Data() {
    // Looked up afresh on each call, so a record set later is picked up. The flag is never
    // cleared, so only the first miss in this handler's life is logged.
    if (AnalyticsRecord* data = analyticsRecord.get()) return data;
    if (!missingDataHandlerLogged_) {
        Engine::Log::Error("[TimeBasedAnalyticsHandler] No analytics record is set; the tallies read as 0");
        missingDataHandlerLogged_ = true;
    }
    return nullptr;
}

// Gives 0 without a level source, and that 0 is sent like a real level.
std::int32_t TimeBasedAnalyticsHandler::CurrentLevel() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    return levels ? levels->CurrentCoreGameLevel() : 0;
}

// The XP level is kept among the rewards under its own key, so it is read like a currency amount.
std::int32_t TimeBasedAnalyticsHandler::XpLevel() const {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    return rewards ? rewards->GetRewardValue("XP Level") : 0;
}

// An empty text means there is no range finder; the event is still sent with it.
std::string TimeBasedAnalyticsHandler::RangeOf(const std::string& currencyId, std::int64_t amount) const {
    const auto* ranges = FindOne<AnalyticsCurrencyRangeFinder>();
    return ranges ? ranges->GetRangeOfCurrency(currencyId, amount) : std::string();
}

}  // namespace Orvyn::Analytics
