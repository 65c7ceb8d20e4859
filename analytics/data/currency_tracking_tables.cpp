/*
 * Counts what is earned, spent, spawned and merged in five tables held in the saved SDK data:
 * level, order, session, purchase and nSec. OnRecordLoaded fills the empty ones, Listen hooks up
 * merges, and the event methods then raise text columns and save. Gameplay events move four tables
 * at once, while purchase earnings go only to the purchase table. The same five columns mean
 * different things in currency, board and bubble rows, so code that touches a column must know its
 * row. Closing balances are written only by the final-value methods, which therefore come before
 * reading a table out.
 */
#include <algorithm>
#include <charconv>
#include <iterator>

#include "analytics/data/currency_tracking_tables.h"
#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_manager.h"
#include "engine/core/log.h"
#include "foundation/tasks/task_engine.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "platform/analytics/analytics_services.h"
#include "platform/services.h"

namespace Orvyn::Analytics {

namespace {

using TessaraSdk::Track::CurrencyInfo;

// The five tables are listed in the order they are filled.
constexpr const char* kCurrencyEntries[] = {"Energy", "Gem", "Leaf", "Coin"};
// These names are both table keys and output text. After a rename, a row stored under the old name
// would count as one outside the seven.
constexpr const char* kBoardEntries[] = {"BUBBLES-W2E", "BUBBLES-GEMS", "CUSTOM"};

// The columns only ever hold what these operations wrote; anything else counts as 0 rather
// than stopping the count.
std::int64_t Read(const std::string& column) {
    // The initial 0 also covers an empty column and a number too large for 64 bits, as both make
    // from_chars report an error. Parsing stops at the first character that is not part of the
    // number.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(column.data(), column.data() + column.size(), value);
    return error == std::errc{} ? value : 0;
}

bool IsTrackedEntry(const std::string& name) {
    return std::find(std::begin(kCurrencyEntries), std::end(kCurrencyEntries), name) != std::end(kCurrencyEntries) ||
           std::find(std::begin(kBoardEntries), std::end(kBoardEntries), name) != std::end(kBoardEntries);
}

// The sum is made in 64 bits and written back as text: "12" plus 5 becomes "17". A negative amount
// lowers the column.
void Add(std::string& column, std::int64_t amount) { column = std::to_string(Read(column) + amount); }

void ReportNonFatal(const std::string& message) {
    Engine::Log::Warning("CurrencyTrackingTables: " + message + ": table without its board entry rebuilt");
    if (auto crashes = Platform::Services::Crashes()) crashes->RecordException("NonFatal", message);
}

}  // namespace

// ---- Filling ----

void CurrencyTrackingTables::OnRecordLoaded() {
    // Only a wholly empty table is filled, so counts carried over from an earlier run go on. This
    // must follow the loading of the record, since the tables live inside it.
    TessaraSDKPlayerData& sdk = SdkData();
    if (sdk.levelCurrencyTracking.empty()) InitializeLevelCurrencyTracking();
    if (sdk.orderCurrencyTracking.empty()) InitializeOrderCurrencyTracking();
    if (sdk.sessionCurrencyTracking.empty()) InitializeSessionCurrencyTracking();
    if (sdk.iapCurrencyTracking.empty()) InitializeIAPCurrencyTracking();
    if (sdk.nSecCurrencyTracking.empty()) InitializeNSecCurrencyTracking();
}

void CurrencyTrackingTables::Listen() {
    // A second start must not count every merge twice.
    if (_listening) return;
    auto* tasks = FindOne<Foundation::TaskEngine>();
    if (!tasks) {
        Engine::Log::Error("CurrencyTrackingTables: no task engine; merges are not counted");
        return;
    }
    tasks->RegisterAction(
        Foundation::TaskID::Merge, this, [this](const Foundation::BaseTaskTriggerData& data) { OnMergeItem(data); },
        Engine::SignalKey{this, 0});
    // Set only after a successful registration, so a call that found no task engine can be
    // repeated later.
    _listening = true;
}

CurrencyInfo CurrencyTrackingTables::SetDefaultDataForCoreGameCurrencyTracking(const std::string& name) const {
    CurrencyInfo info{name, "0", "0", "0", "0", "0"};
    if (name == kCustom) {
        const std::string emptyCells = std::to_string(GetCurrentEmptyCellCount());
        // In this row the two columns are the lowest and highest number of empty cells seen, so
        // both start at the present count; UpdateEmptyCellTracking then moves them apart.
        info.StartValue = emptyCells;
        info.FreeEarn = emptyCells;
    } else if (IsCurrencyOrEnergy(name)) {
        const std::string balance = std::to_string(CurrentBalance(name));
        // Opening and closing balance start equal; FinaliseTable later rewrites only the closing
        // one. A name that fits neither branch keeps its zeros.
        info.StartValue = balance;
        info.FinalValue = balance;
    }
    return info;
}

std::int32_t CurrencyTrackingTables::GetCurrentEmptyCellCount() const {
    // The live board comes first; without one the stored cells are counted instead. With neither
    // the result is 0, the same as for a full board.
    if (const auto* board = FindOne<CoreGame::BoardManager>()) return board->GetEmptySpaceCount();
    const auto* gameplay = FindOne<Persistence::CoreGamePlayDataManager>();
    if (!gameplay || !gameplay->GetBoardData()) return 0;
    std::int32_t empty = 0;
    for (const auto& [index, cell] : *gameplay->GetBoardData())
        if (!cell) ++empty;
    return empty;
}

// Overwrites the rows it names and leaves others alone, which is why the resets clear the table
// first. It does not save; that is left to the caller.
void CurrencyTrackingTables::FillTable(CurrencyTable& table, bool withBoardEntries) {
    for (const char* name : kCurrencyEntries) table[name] = SetDefaultDataForCoreGameCurrencyTracking(name);
    if (!withBoardEntries) return;
    for (const char* name : kBoardEntries) table[name] = SetDefaultDataForCoreGameCurrencyTracking(name);
}

void CurrencyTrackingTables::InitializeLevelCurrencyTracking() {
    Engine::Log::Info("InitializeLevelCurrencyTracking");
    FillTable(SdkData().levelCurrencyTracking, true);
    Engine::Log::Info("InitializeLevelCurrencyTracking Done + " +
                      std::to_string(SdkData().levelCurrencyTracking.size()));
    SaveData();
}

void CurrencyTrackingTables::InitializeOrderCurrencyTracking() {
    FillTable(SdkData().orderCurrencyTracking, true);
    SaveData();
}

void CurrencyTrackingTables::InitializeSessionCurrencyTracking() {
    FillTable(SdkData().sessionCurrencyTracking, true);
    SaveData();
}

void CurrencyTrackingTables::InitializeIAPCurrencyTracking() {
    // The purchase table gets currency rows only, so the code that moves board and bubble rows
    // must not be pointed at it.
    FillTable(SdkData().iapCurrencyTracking, false);
    SaveData();
}

void CurrencyTrackingTables::InitializeNSecCurrencyTracking() {
    FillTable(SdkData().nSecCurrencyTracking, true);
    SaveData();
}

void CurrencyTrackingTables::ResetLevelCurrencyTracking() {
    SdkData().levelCurrencyTracking.clear();
    InitializeLevelCurrencyTracking();
}

void CurrencyTrackingTables::ResetOrderCurrencyTracking() {
    SdkData().orderCurrencyTracking.clear();
    InitializeOrderCurrencyTracking();
}

void CurrencyTrackingTables::ResetSessionCurrencyTracking() {
    SdkData().sessionCurrencyTracking.clear();
    InitializeSessionCurrencyTracking();
}

void CurrencyTrackingTables::ResetIAPCurrencyTracking() {
    SdkData().iapCurrencyTracking.clear();
    InitializeIAPCurrencyTracking();
}

// Unlike the other resets this one does not save, so the refilled table reaches storage only with
// a later SaveData.
void CurrencyTrackingTables::RefillNSecCurrencyTracking() {
    CurrencyTable& table = SdkData().nSecCurrencyTracking;
    table.clear();
    FillTable(table, true);
}

// ---- Finalising and listing ----

void CurrencyTrackingTables::FinaliseTable(CurrencyTable& table) {
    // Rows that are not currencies are skipped because their FinalValue is no balance: in a bubble
    // row it holds the lowest tier claimed, which a balance would destroy.
    for (auto& [name, info] : table)
        if (IsCurrencyOrEnergy(name)) info.FinalValue = std::to_string(CurrentBalance(name));
    SaveData();
}

// Call the matching one of these before listing or serializing a table; the readers do not refresh
// FinalValue, which otherwise still shows the balance from the last fill or finalise.
void CurrencyTrackingTables::UpdateLevelCurrencyFinalValues() { FinaliseTable(SdkData().levelCurrencyTracking); }
void CurrencyTrackingTables::UpdateOrderCurrencyFinalValues() { FinaliseTable(SdkData().orderCurrencyTracking); }
void CurrencyTrackingTables::UpdateSessionCurrencyFinalValues() { FinaliseTable(SdkData().sessionCurrencyTracking); }
void CurrencyTrackingTables::UpdateIAPCurrencyFinalValues() { FinaliseTable(SdkData().iapCurrencyTracking); }
void CurrencyTrackingTables::UpdateNSecCurrencyFinalValues() { FinaliseTable(SdkData().nSecCurrencyTracking); }

CurrencyTrackingTables::CurrencyList CurrencyTrackingTables::ListOf(const CurrencyTable& table) const {
    // The trackers read the entries in fill order, whatever order the table keeps its keys in;
    // a name outside the seven follows them.
    CurrencyList list;
    list.reserve(table.size());
    // Absent names are skipped, not created, so the list can be shorter than seven. The entries
    // are copies, and changing them leaves the table as it was.
    auto take = [&](const char* name) {
        if (auto entry = table.find(name); entry != table.end()) list.push_back(entry->second);
    };
    // Walking the map itself would give key order, with "BUBBLES-GEMS" first and "Leaf" last.
    for (const char* name : kCurrencyEntries) take(name);
    for (const char* name : kBoardEntries) take(name);
    for (const auto& [name, info] : table)
        if (!IsTrackedEntry(name)) list.push_back(info);
    return list;
}

CurrencyTrackingTables::CurrencyList CurrencyTrackingTables::GetLevelCurrencyInfoList() const {
    return ListOf(SdkData().levelCurrencyTracking);
}
CurrencyTrackingTables::CurrencyList CurrencyTrackingTables::GetSessionCurrencyInfoList() const {
    return ListOf(SdkData().sessionCurrencyTracking);
}
CurrencyTrackingTables::CurrencyList CurrencyTrackingTables::GetIAPCurrencyInfoList() const {
    return ListOf(SdkData().iapCurrencyTracking);
}
CurrencyTrackingTables::CurrencyList CurrencyTrackingTables::GetNSecCurrencyInfoList() const {
    return ListOf(SdkData().nSecCurrencyTracking);
}

std::string CurrencyTrackingTables::GetSerializedOrderCurrencyInfo() {
    CurrencyTable& table = SdkData().orderCurrencyTracking;
    std::string text;
    auto write = [&](const char* name) {
        // A missing row is added to the table with its defaults, so the text has all seven rows in
        // fixed positions. That is why this reader changes the record and saves it.
        if (!table.contains(name)) table[name] = SetDefaultDataForCoreGameCurrencyTracking(name);
        const CurrencyInfo& info = table.at(name);
        if (!text.empty()) text += '@';
        // The order is name, start, free earn, earn, spend, final: Energy opened at 100 with 5
        // free, 30 spent and 75 left gives "Energy_100_5_0_30_75", and '@' comes before the next
        // row.
        text += info.CurrencyName + '_' + info.StartValue + '_' + info.FreeEarn + '_' + info.Earn + '_' + info.Spend +
                '_' + info.FinalValue;
    };
    for (const char* name : kCurrencyEntries) write(name);
    for (const char* name : kBoardEntries) write(name);
    SaveData();
    return text;
}

// ---- Moving the tables ----

std::vector<CurrencyTrackingTables::CurrencyTable*> CurrencyTrackingTables::GameplayTables() {
    TessaraSDKPlayerData& sdk = SdkData();
    // The order must match kRepairReports in UpdateEmptyCellTracking, which pairs the two by
    // index. The pointers lead into the record itself, so they are fetched anew for each event and
    // not kept.
    return {&sdk.levelCurrencyTracking, &sdk.orderCurrencyTracking, &sdk.sessionCurrencyTracking,
            &sdk.nSecCurrencyTracking};
}

void CurrencyTrackingTables::UpdateEmptyCellTracking() {
    static constexpr const char* kRepairReports[] = {"ResetLevelCurrencyTracking", "ResetOrderCurrencyTracking",
                                                     "ResetSessionCurrencyTracking", "ResetNSecCurrencyTracking"};
    const std::vector<CurrencyTable*> tables = GameplayTables();
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (tables[i]->contains(kCustom)) continue;
        ReportNonFatal(kRepairReports[i]);
        // The whole table is rebuilt, not just the missing row, so its currency and bubble counts
        // start again from the present state.
        tables[i]->clear();
        FillTable(*tables[i], true);
    }
    const std::int64_t emptyCells = GetCurrentEmptyCellCount();
    for (CurrencyTable* table : tables) {
        CurrencyInfo& board = (*table)[kCustom];
        // StartValue only falls and FreeEarn only rises. From 20 empty cells, a count of 14 gives
        // 14 and 20, and a later 25 gives 14 and 25.
        if (emptyCells < Read(board.StartValue)) board.StartValue = std::to_string(emptyCells);
        if (emptyCells > Read(board.FreeEarn)) board.FreeEarn = std::to_string(emptyCells);
    }
    SaveData();
}

void CurrencyTrackingTables::OnCurrencyEarn(const std::string& currencyId, std::int32_t amount,
                                            Persistence::CurrencyEarnType earnType) {
    using Persistence::CurrencyEarnType;
    // Purchase earnings go to the purchase table alone and leave the four gameplay tables
    // unchanged. Paid and free earnings do the reverse, landing in Earn or FreeEarn. An earn type
    // outside these three, or an id without a row, changes no count.
    if (earnType == CurrencyEarnType::IapEarn) {
        auto& purchases = SdkData().iapCurrencyTracking;
        if (auto entry = purchases.find(currencyId); entry != purchases.end()) Add(entry->second.Earn, amount);
    } else if (earnType == CurrencyEarnType::PaidEarn || earnType == CurrencyEarnType::FreeEarn) {
        for (CurrencyTable* table : GameplayTables()) {
            auto entry = table->find(currencyId);
            if (entry == table->end()) continue;
            Add(earnType == CurrencyEarnType::PaidEarn ? entry->second.Earn : entry->second.FreeEarn, amount);
        }
    }
    SaveData();
}

void CurrencyTrackingTables::OnCurrencySpend(const std::string& currencyId, std::int32_t amount) {
    // The purchase table is not among these, so its Spend column stays as filled.
    for (CurrencyTable* table : GameplayTables())
        if (auto entry = table->find(currencyId); entry != table->end()) Add(entry->second.Spend, amount);
    SaveData();
}

void CurrencyTrackingTables::OnItemSpawn(const std::string& itemId) {
    const auto* catalogue = FindOne<CoreGame::BoardItemDataHandler>();
    const auto definition = catalogue ? catalogue->GetBaseItemDataSO(itemId) : Engine::Ref<CoreGame::BaseItemDataSO>{};
    if (!definition) {
        // Every caller passes an id it has just placed; one the catalogue lacks adds nothing.
        Engine::Log::Warning("CurrencyTrackingTables: OnItemSpawn of \"" + itemId + "\", which no catalogue holds");
        return;
    }
    const std::int32_t level = std::clamp(definition->level, 1, 31);
    // The value doubles with each level: level 1 counts 1, level 4 counts 8. The clamp keeps the
    // shift between 0 and 30, so a level of 0 or below counts as level 1, where a negative shift
    // would be undefined.
    const std::int64_t value = std::int64_t{1} << (level - 1);
    Engine::Log::Info("<color=red>TessaraSDK OnItemSpawn " + itemId + " itemValue " + std::to_string(value) +
                      "</color>");
    for (CurrencyTable* table : GameplayTables()) Add((*table)[kCustom].Earn, value);
    SaveData();
}

void CurrencyTrackingTables::OnMergeItem(const Foundation::BaseTaskTriggerData&) {
    // In this row Spend is the number of merges, one per trigger whatever was merged, while Earn
    // sums the values of spawned items.
    for (CurrencyTable* table : GameplayTables()) Add((*table)[kCustom].Spend, 1);
    SaveData();
}

// ---- Bubbles ----

void CurrencyTrackingTables::BubbleTableStep(const char* entry, std::int32_t tier, bool claim) {
    for (CurrencyTable* table : GameplayTables()) {
        auto found = table->find(entry);
        // A table that lost its bubble entry keeps counting the others rather than growing a
        // half-filled one.
        if (found == table->end()) continue;
        CurrencyInfo& info = found->second;
        if (!claim) {
            Add(info.StartValue, 1);
            Add(info.Earn, tier);
            continue;
        }
        Add(info.FreeEarn, 1);
        Add(info.Spend, tier);
        const std::int64_t lowest = Read(info.FinalValue);
        // 0 stands for no claim yet, so the first claim always sets the column and later ones can
        // only lower it: claims at tiers 5, 3 and 4 leave 3.
        if (lowest == 0 || lowest > tier) info.FinalValue = std::to_string(tier);
    }
    SaveData();
}

void CurrencyTrackingTables::BubbleItemSpawnWithAd(std::int32_t itemTier) {
    BubbleTableStep(kBubblesAd, itemTier, false);
    // Each bubble event is counted in three places: the tables, the level's totals and the tier's
    // entry. BubbleTableStep has already saved by now, so the last two need the save that ends
    // this method.
    Data().levelWiseBubbleItemData.bubbleItemSpawnWithAd += 1;
    SdkData().GetBubbleItemData(itemTier).itemSpawnWithAd += 1;
    SaveData();
}

void CurrencyTrackingTables::BubbleItemSpawnWithGem(std::int32_t itemTier) {
    BubbleTableStep(kBubblesGem, itemTier, false);
    Data().levelWiseBubbleItemData.bubbleItemSpawnWithGem += 1;
    // GetBubbleItemData may append to a vector, which can move its elements, so the reference is
    // used at once and not held.
    SdkData().GetBubbleItemData(itemTier).itemSpawnWithGem += 1;
    SaveData();
}

void CurrencyTrackingTables::BubbleItemClaimWithAd(std::int32_t itemTier) {
    BubbleTableStep(kBubblesAd, itemTier, true);
    Data().levelWiseBubbleItemData.bubbleItemClaimWithAd += 1;
    // A claim for a tier with no entry yet creates one, so a tier can show more claims than
    // spawns.
    SdkData().GetBubbleItemData(itemTier).itemClaimWithAd += 1;
    SaveData();
}

void CurrencyTrackingTables::BubbleItemClaimWithGem(std::int32_t itemTier) {
    // Gem and advert bubbles keep separate rows, so the lowest claimed tier is tracked for each on
    // its own.
    BubbleTableStep(kBubblesGem, itemTier, true);
    Data().levelWiseBubbleItemData.bubbleItemClaimWithGem += 1;
    SdkData().GetBubbleItemData(itemTier).itemClaimWithGem += 1;
    SaveData();
}

}  // namespace Orvyn::Analytics
