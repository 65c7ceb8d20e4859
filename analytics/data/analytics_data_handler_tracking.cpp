/*
 * Keeps running tallies of currencies and board activity in five tables of the SDK record and
 * turns them into lists or text. A table is first filled with starting values, then earn, spend,
 * spawn, merge and bubble events add to it, and finalising stamps the closing balances before it
 * is read out. Purchases have a table of their own; the other four move together through
 * GameplayTables. Columns are numbers stored as text, and their meaning depends on the entry:
 * StartValue is a balance for a currency but a spawn count for a bubble. Mutating calls end with
 * SaveData so the record keeps the change.
 */
#include <algorithm>
#include <charconv>
#include <iterator>

#include "analytics/data/analytics_data_handler.h"
#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_manager.h"
#include "engine/core/log.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "platform/analytics/analytics_services.h"
#include "platform/services.h"

namespace Orvyn::Analytics {

namespace {

using TessaraSdk::Track::CurrencyInfo;

// The five tables are listed in the order they are filled.
constexpr const char* kCurrencyEntries[] = {"Energy", "Gem", "Leaf", "Coin"};
// FillTable skips these three for the purchase table. Both arrays also fix the order of the lists
// and of the serialized order text, so reordering them changes what readers of either receive.
constexpr const char* kBoardEntries[] = {"BUBBLES-W2E", "BUBBLES-GEMS", "CUSTOM"};

// The columns only ever hold what these operations wrote; anything else counts as 0 rather
// than stopping the count.
std::int64_t Read(const std::string& column) {
    std::int64_t value = 0;
    // Empty text and a number too large for 64 bits both set the error and count as 0. Parsing
    // stops at the first character that is no digit, so "12x" reads as 12.
    const auto [end, error] = std::from_chars(column.data(), column.data() + column.size(), value);
    return error == std::errc{} ? value : 0;
}

// ListOf uses this to avoid listing an entry twice: names found here were already taken in fill
// order.
bool IsTrackedEntry(const std::string& name) {
    return std::find(std::begin(kCurrencyEntries), std::end(kCurrencyEntries), name) != std::end(kCurrencyEntries) ||
           std::find(std::begin(kBoardEntries), std::end(kBoardEntries), name) != std::end(kBoardEntries);
}

// The sum goes back as text in place. A column that does not read restarts from the amount: ""
// plus 5 becomes "5".
void Add(std::string& column, std::int64_t amount) { column = std::to_string(Read(column) + amount); }

void ReportNonFatal(const std::string& message) {
    Engine::Log::Warning("AnalyticsDataHandler: " + message + ": table without its board entry rebuilt");
    // The crash service may be absent; the warning above is then the only trace.
    if (auto crashes = Platform::Services::Crashes()) crashes->RecordException("NonFatal", message);
}

}  // namespace

// ---- Filling ----

CurrencyInfo AnalyticsDataHandler::SetDefaultDataForCoreGameCurrencyTracking(const std::string& name) const {
    CurrencyInfo info{name, "0", "0", "0", "0", "0"};
    // The board entry keeps extremes, not a balance: StartValue is the lowest and FreeEarn the
    // highest count of empty cells. Both must begin at the present count, since a lowest value
    // starting at 0 could never go down.
    if (name == kCustom) {
        const std::string emptyCells = std::to_string(GetCurrentEmptyCellCount());
        info.StartValue = emptyCells;
        info.FreeEarn = emptyCells;
    } else if (IsCurrencyOrEnergy(name)) {
        // Start and final begin equal, so a currency nobody touches shows no change even before
        // finalising. Names matching neither branch keep their zeros and count up from there.
        const std::string balance = std::to_string(CurrentBalance(name));
        info.StartValue = balance;
        info.FinalValue = balance;
    }
    return info;
}

std::int32_t AnalyticsDataHandler::GetCurrentEmptyCellCount() const {
    // The live board wins when there is one. Otherwise the stored board is counted, where a cell
    // without an item is a null value; with neither, the answer is 0.
    if (const auto* board = FindOne<CoreGame::BoardManager>()) return board->GetEmptySpaceCount();
    const auto* gameplay = FindOne<Persistence::CoreGamePlayDataManager>();
    if (!gameplay || !gameplay->GetBoardData()) return 0;
    std::int32_t empty = 0;
    for (const auto& [index, cell] : *gameplay->GetBoardData())
        if (!cell) ++empty;
    return empty;
}

void AnalyticsDataHandler::FillTable(CurrencyTable& table, bool withBoardEntries) {
    // Assignment replaces an entry that already exists but leaves other names in the table, which
    // is why the Reset methods clear first.
    for (const char* name : kCurrencyEntries) table[name] = SetDefaultDataForCoreGameCurrencyTracking(name);
    if (!withBoardEntries) return;
    for (const char* name : kBoardEntries) table[name] = SetDefaultDataForCoreGameCurrencyTracking(name);
}

void AnalyticsDataHandler::InitializeLevelCurrencyTracking() {
    Engine::Log::Info("InitializeLevelCurrencyTracking");
    FillTable(SdkData().levelCurrencyTracking, true);
    Engine::Log::Info("InitializeLevelCurrencyTracking Done + " + std::to_string(SdkData().levelCurrencyTracking.size()));
    SaveData();
}

void AnalyticsDataHandler::InitializeOrderCurrencyTracking() {
    FillTable(SdkData().orderCurrencyTracking, true);
    SaveData();
}

void AnalyticsDataHandler::InitializeSessionCurrencyTracking() {
    FillTable(SdkData().sessionCurrencyTracking, true);
    SaveData();
}

void AnalyticsDataHandler::InitializeIAPCurrencyTracking() {
    // Without board entries this table must stay out of GameplayTables, whose users expect a
    // kCustom entry in each table.
    FillTable(SdkData().iapCurrencyTracking, false);
    SaveData();
}

void AnalyticsDataHandler::InitializeNSecCurrencyTracking() {
    FillTable(SdkData().nSecCurrencyTracking, true);
    SaveData();
}

// Unlike a bare Initialize, this also drops names outside the fixed entries. The starting values
// are taken anew from the current balances and board.
void AnalyticsDataHandler::ResetLevelCurrencyTracking() {
    SdkData().levelCurrencyTracking.clear();
    InitializeLevelCurrencyTracking();
}

void AnalyticsDataHandler::ResetOrderCurrencyTracking() {
    SdkData().orderCurrencyTracking.clear();
    InitializeOrderCurrencyTracking();
}

void AnalyticsDataHandler::ResetSessionCurrencyTracking() {
    SdkData().sessionCurrencyTracking.clear();
    InitializeSessionCurrencyTracking();
}

void AnalyticsDataHandler::ResetIAPCurrencyTracking() {
    SdkData().iapCurrencyTracking.clear();
    InitializeIAPCurrencyTracking();
}

// ---- Finalising and listing ----

void AnalyticsDataHandler::FinaliseTable(CurrencyTable& table) {
    // Only currencies and energy get a closing balance. In a bubble entry FinalValue holds the
    // lowest claimed tier, which a balance would overwrite.
    for (auto& [name, info] : table)
        if (IsCurrencyOrEnergy(name)) info.FinalValue = std::to_string(CurrentBalance(name));
    SaveData();
}

void AnalyticsDataHandler::UpdateLevelCurrencyFinalValues() { FinaliseTable(SdkData().levelCurrencyTracking); }
void AnalyticsDataHandler::UpdateOrderCurrencyFinalValues() { FinaliseTable(SdkData().orderCurrencyTracking); }
void AnalyticsDataHandler::UpdateSessionCurrencyFinalValues() { FinaliseTable(SdkData().sessionCurrencyTracking); }
void AnalyticsDataHandler::UpdateIAPCurrencyFinalValues() { FinaliseTable(SdkData().iapCurrencyTracking); }
void AnalyticsDataHandler::UpdateNSecCurrencyFinalValues() { FinaliseTable(SdkData().nSecCurrencyTracking); }

AnalyticsDataHandler::CurrencyList AnalyticsDataHandler::ListOf(const CurrencyTable& table) const {
    // The trackers read the entries in fill order, whatever order the table keeps its keys in;
    // a name outside the seven follows them.
    CurrencyList list;
    list.reserve(table.size());
    auto take = [&](const char* name) {
        // Missing names are skipped, so a freshly filled purchase table gives four entries, not
        // seven.
        if (auto entry = table.find(name); entry != table.end()) list.push_back(entry->second);
    };
    for (const char* name : kCurrencyEntries) take(name);
    for (const char* name : kBoardEntries) take(name);
    for (const auto& [name, info] : table)
        if (!IsTrackedEntry(name)) list.push_back(info);
    return list;
}

AnalyticsDataHandler::CurrencyList AnalyticsDataHandler::GetLevelCurrencyInfoList() const {
    return ListOf(SdkData().levelCurrencyTracking);
}
AnalyticsDataHandler::CurrencyList AnalyticsDataHandler::GetSessionCurrencyInfoList() const {
    return ListOf(SdkData().sessionCurrencyTracking);
}
AnalyticsDataHandler::CurrencyList AnalyticsDataHandler::GetIAPCurrencyInfoList() const {
    return ListOf(SdkData().iapCurrencyTracking);
}
AnalyticsDataHandler::CurrencyList AnalyticsDataHandler::GetNSecCurrencyInfoList() const {
    return ListOf(SdkData().nSecCurrencyTracking);
}

std::string AnalyticsDataHandler::GetSerializedOrderCurrencyInfo() {
    CurrencyTable& table = SdkData().orderCurrencyTracking;
    std::string text;
    auto write = [&](const char* name) {
        // A missing entry is created with its default values and stays in the table, so this
        // getter can change the record and has to save. Names outside the two arrays are not
        // written, unlike in ListOf.
        if (!table.contains(name)) table[name] = SetDefaultDataForCoreGameCurrencyTracking(name);
        const CurrencyInfo& info = table.at(name);
        if (!text.empty()) text += '@';
        // A Gem entry starting at 50 with 10 free, 0 earned, 20 spent and 40 at the end gives
        // "Gem_50_10_0_20_40"; the next entry follows after '@'. The fixed names use hyphens, so
        // '_' splits an entry cleanly into six parts.
        text += info.CurrencyName + '_' + info.StartValue + '_' + info.FreeEarn + '_' + info.Earn + '_' + info.Spend +
                '_' + info.FinalValue;
    };
    for (const char* name : kCurrencyEntries) write(name);
    for (const char* name : kBoardEntries) write(name);
    SaveData();
    return text;
}

// ---- Moving the tables ----

std::vector<AnalyticsDataHandler::CurrencyTable*> AnalyticsDataHandler::GameplayTables() {
    TessaraSDKPlayerData& sdk = SdkData();
    // The order must match kRepairReports in UpdateEmptyCellTracking, which pairs the two by
    // index. The pointers lead into the live record, so writes through them need no copying back.
    return {&sdk.levelCurrencyTracking, &sdk.orderCurrencyTracking, &sdk.sessionCurrencyTracking,
            &sdk.nSecCurrencyTracking};
}

void AnalyticsDataHandler::UpdateEmptyCellTracking() {
    static constexpr const char* kRepairReports[] = {"ResetLevelCurrencyTracking", "ResetOrderCurrencyTracking",
                                                     "ResetSessionCurrencyTracking", "ResetNSecCurrencyTracking"};
    const std::vector<CurrencyTable*> tables = GameplayTables();
    for (std::size_t i = 0; i < tables.size(); ++i) {
        // A missing board entry marks the whole table as unusable: it is cleared and refilled, and
        // the tallies it had gathered are lost.
        if (tables[i]->contains(kCustom)) continue;
        ReportNonFatal(kRepairReports[i]);
        tables[i]->clear();
        FillTable(*tables[i], true);
    }
    const std::int64_t emptyCells = GetCurrentEmptyCellCount();
    for (CurrencyTable* table : tables) {
        CurrencyInfo& board = (*table)[kCustom];
        // From 20 and 20, a count of 15 lowers StartValue to 15, and a later 24 raises FreeEarn to
        // 24. A count between the two changes nothing.
        if (emptyCells < Read(board.StartValue)) board.StartValue = std::to_string(emptyCells);
        if (emptyCells > Read(board.FreeEarn)) board.FreeEarn = std::to_string(emptyCells);
    }
    SaveData();
}

void AnalyticsDataHandler::OnCurrencyEarn(const std::string& currencyId, std::int32_t amount,
                                          Persistence::CurrencyEarnType earnType) {
    using Persistence::CurrencyEarnType;
    // Purchased amounts go to the purchase table alone, so the gameplay tables do not count them.
    // Other earn types than the three handled here change no column.
    if (earnType == CurrencyEarnType::IapEarn) {
        auto& purchases = SdkData().iapCurrencyTracking;
        if (auto entry = purchases.find(currencyId); entry != purchases.end()) Add(entry->second.Earn, amount);
    } else if (earnType == CurrencyEarnType::PaidEarn || earnType == CurrencyEarnType::FreeEarn) {
        for (CurrencyTable* table : GameplayTables()) {
            auto entry = table->find(currencyId);
            if (entry == table->end()) continue;
            // Both choices are columns of the entry itself, so the conditional yields a reference
            // and Add writes into the table.
            Add(earnType == CurrencyEarnType::PaidEarn ? entry->second.Earn : entry->second.FreeEarn, amount);
        }
    }
    SaveData();
}

void AnalyticsDataHandler::OnCurrencySpend(const std::string& currencyId, std::int32_t amount) {
    // The purchase table records no spending. A currency a table does not hold is passed over, not
    // added.
    for (CurrencyTable* table : GameplayTables())
        if (auto entry = table->find(currencyId); entry != table->end()) Add(entry->second.Spend, amount);
    SaveData();
}

void AnalyticsDataHandler::OnItemSpawn(const std::string& itemId) {
    const auto* catalogue = FindOne<CoreGame::BoardItemDataHandler>();
    // A missing catalogue gives an empty reference and so takes the same exit as an unknown id.
    const auto definition = catalogue ? catalogue->GetBaseItemDataSO(itemId) : Engine::Ref<CoreGame::BaseItemDataSO>{};
    if (!definition) {
        // Every caller passes an id it has just placed; one the catalogue lacks adds nothing.
        Engine::Log::Warning("AnalyticsDataHandler: OnItemSpawn of \"" + itemId + "\", which no catalogue holds");
        return;
    }
    // The clamp keeps the shift below between 0 and 30, so a level of 0 or less counts as level 1.
    const std::int32_t level = std::clamp(definition->level, 1, 31);
    // The value doubles with each level: level 1 gives 1, level 5 gives 16 and level 31 gives
    // 1073741824.
    const std::int64_t value = std::int64_t{1} << (level - 1);
    Engine::Log::Info("<color=red>TessaraSDK OnItemSpawn " + itemId + " itemValue " + std::to_string(value) +
                      "</color>");
    for (CurrencyTable* table : GameplayTables()) Add((*table)[kCustom].Earn, value);
    SaveData();
}

void AnalyticsDataHandler::OnMergeItem(const Foundation::BaseTaskTriggerData&) {
    // In the board entry Spend is the number of merges, whatever was merged, while Earn sums the
    // values of spawned items.
    for (CurrencyTable* table : GameplayTables()) Add((*table)[kCustom].Spend, 1);
    SaveData();
}

// ---- Bubbles ----

void AnalyticsDataHandler::BubbleTableStep(const char* entry, std::int32_t tier, bool claim) {
    for (CurrencyTable* table : GameplayTables()) {
        auto found = table->find(entry);
        // A table that lost its bubble entry keeps counting the others rather than growing a
        // half-filled one.
        if (found == table->end()) continue;
        CurrencyInfo& info = found->second;
        // For a spawn, StartValue counts the bubbles and Earn sums their tiers. A claim uses
        // FreeEarn and Spend in the same way.
        if (!claim) {
            Add(info.StartValue, 1);
            Add(info.Earn, tier);
            continue;
        }
        Add(info.FreeEarn, 1);
        Add(info.Spend, tier);
        const std::int64_t lowest = Read(info.FinalValue);
        // Here 0 means no claim yet, so the first tier is taken as it is. Claims of tiers 5, 3 and
        // 4 leave FinalValue at 3, FreeEarn at 3 and Spend at 12.
        if (lowest == 0 || lowest > tier) info.FinalValue = std::to_string(tier);
    }
    SaveData();
}

void AnalyticsDataHandler::BubbleItemSpawnWithAd(std::int32_t itemTier) {
    BubbleTableStep(kBubblesAd, itemTier, false);
    // These counters stand apart from the tables, and resetting a table here does not clear them.
    // They change after BubbleTableStep has saved, so the closing SaveData is needed to cover
    // them.
    coreGameAnalyticsData.levelWiseBubbleItemData.bubbleItemSpawnWithAd += 1;
    SdkData().GetBubbleItemData(itemTier).itemSpawnWithAd += 1;
    SaveData();
}

void AnalyticsDataHandler::BubbleItemSpawnWithGem(std::int32_t itemTier) {
    BubbleTableStep(kBubblesGem, itemTier, false);
    coreGameAnalyticsData.levelWiseBubbleItemData.bubbleItemSpawnWithGem += 1;
    SdkData().GetBubbleItemData(itemTier).itemSpawnWithGem += 1;
    SaveData();
}

void AnalyticsDataHandler::BubbleItemClaimWithAd(std::int32_t itemTier) {
    BubbleTableStep(kBubblesAd, itemTier, true);
    coreGameAnalyticsData.levelWiseBubbleItemData.bubbleItemClaimWithAd += 1;
    SdkData().GetBubbleItemData(itemTier).itemClaimWithAd += 1;
    SaveData();
}

void AnalyticsDataHandler::BubbleItemClaimWithGem(std::int32_t itemTier) {
    BubbleTableStep(kBubblesGem, itemTier, true);
    coreGameAnalyticsData.levelWiseBubbleItemData.bubbleItemClaimWithGem += 1;
    SdkData().GetBubbleItemData(itemTier).itemClaimWithGem += 1;
    SaveData();
}

}  // namespace Orvyn::Analytics
