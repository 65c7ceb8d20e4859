/*
 * Collects what happened in the snapshot window in the saved SDK record and writes it out as short
 * joined texts. The view callbacks find or add an entry by view name, raise its amounts and save,
 * and the getters sort a copy of those entries into text. The generators' text takes another path:
 * it is built from the board's cells, kept in the record and read back later. ResetNSecTracking
 * empties the window's lists and hands the live events and currency tables their own restart
 * before one save.
 */
#include <algorithm>
#include <cmath>

#include "analytics/data/currency_tracking_tables.h"
#include "analytics/data/i_startup_iap_view_tracker.h"
#include "analytics/data/live_event_window_data.h"
#include "analytics/data/snapshot_window_data.h"
#include "board/grid/board_item_data_handler.h"
#include "content/formats/common_reward_parser.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/json/json_engine_profile.h"
#include "foundation/time/custome_timer.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/gameplay/item_player_data.h"
#include "services/sdk_bridge/string_parse_to_data_type.h"

namespace Orvyn::Analytics {

namespace {

double Dollars(const std::string& price) {
    return TessaraSdk::StringParseToDataType::ParseGameSuppliedCurrencyToDouble(price, "dollarValueNsecEvent");
}

// Finds the view's entry or adds an empty one at the end, so a name has one entry however often it
// is used. Use the returned reference at once, since a later addition to the list may move the
// entry.
template <class List>
auto& EntryOf(List& list, const std::string& viewName) {
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.viewName == viewName; });
    if (found != list.end()) return *found;
    list.emplace_back();
    list.back().viewName = viewName;
    return list.back();
}

template <class List>
bool HasEntry(const List& list, const std::string& viewName) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.viewName == viewName; });
}

// Takes away one separator at most and leaves an empty text alone, so callers can append one after
// each entry without minding which is last.
void DropTrailing(std::string& text, char separator) {
    if (!text.empty() && text.back() == separator) text.pop_back();
}

}  // namespace

// ---- Purchase views ----

void SnapshotWindowData::OnIapPurchaseView(const std::string& viewName) {
    // The startup tracker hears of each view, also a repeated one, so this stands before the early
    // return below.
    if (auto* startup = FindOne<IStartupIapViewTracker>()) startup->AddIapView(viewName);
    auto& views = SdkData().iapDataNsecEventList;
    // A view that is already listed changes nothing in the record, so the save is spared.
    if (HasEntry(views, viewName)) return;
    EntryOf(views, viewName);
    SaveData();
}

void SnapshotWindowData::OnIapPurchaseButtonClick(const std::string& viewName, const std::string& price) {
    const double dollars = Dollars(price);
    // This sums dollars, not clicks: two clicks at 5 dollars raise the amount by 10. A click on a
    // view that was never reported as shown still gets its entry here.
    EntryOf(SdkData().iapDataNsecEventList, viewName).iapPurchaseClickAmount += dollars;
    SaveData();
}

void SnapshotWindowData::OnIapPurchaseSuccess(const std::string& viewName, const std::string& price) {
    const double dollars = Dollars(price);
    // GetIapDataNsecEvent counts its days from this time. ResetNSecTracking does not touch it, so
    // the count runs on across windows.
    SdkData().lastIapPurchaseTime = Foundation::CustomeTimer::GetCurrentTime();
    EntryOf(SdkData().iapDataNsecEventList, viewName).iapPurchaseAmount += dollars;
    SaveData();
}

std::string SnapshotWindowData::GetIapDataNsecEvent() const {
    const TessaraSDKPlayerData& sdk = SdkData();
    // Both ends on the game clock: the purchase time was taken from it, and the device's own
    // clock can be set anywhere.
    std::int64_t days = -1;
    // The -1 stays when no purchase was ever recorded, which keeps that apart from 0, a purchase
    // less than a day ago. The cast drops the fraction, so 1.9 days give 1.
    if (sdk.lastIapPurchaseTime != Engine::DateTime::MinValue())
        days = static_cast<std::int64_t>(
            (Foundation::CustomeTimer::GetCurrentTime() - sdk.lastIapPurchaseTime).TotalDays());
    // The sort works on a copy, so the saved list keeps its order. Being stable, it leaves views
    // with equal sales in the order they were first added.
    auto views = sdk.iapDataNsecEventList;
    std::stable_sort(views.begin(), views.end(),
                     [](const auto& a, const auto& b) { return a.iapPurchaseAmount > b.iapPurchaseAmount; });
    // The days come first, then each view as name, clicked amount and bought amount joined by "_".
    // Without views the text is "-1&" or the like, and the trailing "&" is dropped to leave "-1".
    std::string text = std::to_string(days) + "&";
    for (const auto& view : views)
        text += view.viewName + "_" + Engine::Culture::FormatDouble(view.iapPurchaseClickAmount) + "_" +
                Engine::Culture::FormatDouble(view.iapPurchaseAmount) + "&";
    DropTrailing(text, '&');
    return text;
}

// ---- Board buttons ----

void SnapshotWindowData::OnButtonClick(UI::ButtonName buttonName) {
    const auto* playMode = FindOne<UI::IGameManagerPlayMode>();
    // A click with no play mode to ask, or outside the core game, is neither counted nor saved.
    if (!playMode || !playMode->IsInCoreGame()) return;
    SdkData().buttonClickTracking[buttonName] += 1;
    SaveData();
}

// ---- Advert offers ----

void SnapshotWindowData::OnAdViewShown(const std::string& viewName) {
    EntryOf(SdkData().adViewDataNsecEventList, viewName).adViewShownCount += 1;
    SaveData();
}

void SnapshotWindowData::OnAdButtonClickCount(const std::string& viewName) {
    Engine::Log::Info("<color=red> OnAdButtonClickCount: " + viewName + "</color>");
    EntryOf(SdkData().adViewDataNsecEventList, viewName).adButtonClickCount += 1;
    SaveData();
}

std::string SnapshotWindowData::GetAdViewDataNsecEvent() const {
    // Ordered like the purchase views, on a copy and with ties in their first order, but by how
    // often the offer was shown. No views give an empty text.
    auto views = SdkData().adViewDataNsecEventList;
    std::stable_sort(views.begin(), views.end(),
                     [](const auto& a, const auto& b) { return a.adViewShownCount > b.adViewShownCount; });
    std::string text;
    for (const auto& view : views)
        text += view.viewName + "_" + Engine::Culture::FormatDouble(view.adViewShownCount) + "_" +
                Engine::Culture::FormatDouble(view.adButtonClickCount) + "&";
    DropTrailing(text, '&');
    return text;
}

// ---- Generators on the board ----

void SnapshotWindowData::RefreshSourceItemsOnBoardNsecData() {
    // Without board data the counts are empty, so a text kept from before is replaced by an empty
    // one.
    std::string text = BuildSourceItemsOnBoardNsecData(GetSourceTierCountsFromBoardData());
    // Comparing first spares a save when the board's generators have not changed since the last
    // refresh.
    if (text == SdkData().sourceItemsOnBoardNsecData) return;
    SdkData().sourceItemsOnBoardNsecData = std::move(text);
    SaveData();
}

std::string SnapshotWindowData::GetSourceItemsOnBoardNsecData() const { return SdkData().sourceItemsOnBoardNsecData; }

std::optional<Persistence::BoardCells> SnapshotWindowData::TryGetBoardDataSnapshot() const {
    const auto* gameplay = FindOne<Persistence::CoreGamePlayDataManager>();
    if (!gameplay || !gameplay->IsBoardDataExist()) return std::nullopt;
    return gameplay->GetBoardData();
}

SnapshotWindowData::SourceTierCounts SnapshotWindowData::GetSourceTierCountsFromBoardData() const {
    SourceTierCounts counts;
    const std::optional<Persistence::BoardCells> board = TryGetBoardDataSnapshot();
    // No board is treated like a board without generators: both give empty counts.
    if (!board) return counts;
    for (const auto& [index, cell] : *board) {
        // Fresh for each cell, so nothing from the cell before can be counted again.
        std::string sourceId;
        std::int32_t tier = 0;
        if (TryExtractSourceIdAndTier(cell, sourceId, tier)) IncrementTierCount(counts, sourceId, tier);
    }
    return counts;
}

// These kinds are turned away by the cell's own type, before its text is parsed.
bool SnapshotWindowData::IsNonCountableCellType(Persistence::ItemType itemType) {
    using Persistence::ItemType;
    return itemType == ItemType::Wrapped || itemType == ItemType::Bubble || itemType == ItemType::Box;
}

// Returns true only for an item that counts as a generator. The two outputs are written at the
// very end, so a false return leaves them as they were.
bool SnapshotWindowData::TryExtractSourceIdAndTier(const std::optional<Persistence::CellPlayerData>& cell,
                                                   std::string& sourceId, std::int32_t& tier) const {
    if (!cell || IsNonCountableCellType(cell->itemType) || cell->data.empty()) return false;
    // A cell text that does not read is skipped; the snapshot must not stop on one bad cell.
    const auto item = Engine::EngineJson::FromJson<Persistence::BaseItemPlayerData>(cell->data);
    if (!item || item->itemId.empty()) return false;
    const auto* catalogue = FindOne<CoreGame::BoardItemDataHandler>();
    if (!catalogue) return false;
    const auto definition = catalogue->GetBaseItemDataSO(item->itemId);
    if (!definition) return false;
    // A breakable item counts whatever its category; any other item must belong to a source chain
    // category.
    if (definition->itemType != Persistence::ItemType::Breakable &&
        !catalogue->IsSourceChainCategory(definition->categoryId.stringId))
        return false;
    std::int32_t parsedTier = 0;
    std::string parsedId = CoreGame::CommonRewardParser::ConvertStringIdToRewardId(item->itemId, parsedTier);
    // Tiers start at 1 because BuildSourceTierChunk writes its counts from tier 1 up; a tier of 0
    // or less would have no place in the text.
    if (parsedId.empty() || parsedId == "Default" || parsedTier <= 0) return false;
    sourceId = std::move(parsedId);
    tier = parsedTier;
    return true;
}

// The search is linear because the list keeps the sources in the order they were met; a map keyed
// by id would sort them instead.
void SnapshotWindowData::IncrementTierCount(SourceTierCounts& counts, const std::string& sourceId, std::int32_t tier) {
    auto source =
        std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == sourceId; });
    if (source == counts.end()) {
        counts.emplace_back(sourceId, std::map<std::int32_t, std::int32_t>{});
        source = std::prev(counts.end());
    }
    // A tier met for the first time starts at 0 in the map, so it needs no entry of its own
    // beforehand.
    source->second[tier] += 1;
}

std::string SnapshotWindowData::BuildSourceTierChunk(const std::string& sourceId,
                                                     const std::map<std::int32_t, std::int32_t>& tierCounts) {
    if (sourceId.empty() || tierCounts.empty()) return {};
    // The map is sorted by tier, so its last key is the highest. The test for an empty map above
    // keeps rbegin valid.
    const std::int32_t highest = tierCounts.rbegin()->first;
    if (highest <= 0) return {};
    std::string chunk = sourceId;
    // Gaps are written as 0 so that a count's position tells its tier: a source "A" with two items
    // of tier 1 and one of tier 3 gives "A&2&0&1".
    for (std::int32_t tier = 1; tier <= highest; ++tier) {
        const auto count = tierCounts.find(tier);
        chunk += "&" + std::to_string(count == tierCounts.end() ? 0 : count->second);
    }
    return chunk;
}

std::string SnapshotWindowData::BuildSourceItemsOnBoardNsecData(const SourceTierCounts& counts) {
    std::string text;
    for (const auto& [sourceId, tiers] : counts) {
        const std::string chunk = BuildSourceTierChunk(sourceId, tiers);
        if (chunk.empty()) continue;
        // The "_" is added only once there is text before it, so a skipped chunk leaves no stray
        // separator. Two sources give for example "A&1_B&0&2".
        if (!text.empty()) text += "_";
        text += chunk;
    }
    return text;
}

// ---- Pool party ----

void SnapshotWindowData::SetPoolPartyDataNsecEvent(std::int32_t orderNumber, const std::string& status,
                                                   double timeGivenMin, double timeTakenMin) {
    // A whole new record takes the place of the last one, so only the latest order is pending.
    PoolPartyDataNsecEvent record;
    record.orderNumber = orderNumber;
    record.orderStatus = status;
    // Floor rounds down to whole minutes, so 12.7 becomes 12.
    record.timeGivenMin = static_cast<std::int32_t>(std::floor(static_cast<float>(timeGivenMin)));
    record.timeTakenMin = static_cast<std::int32_t>(std::floor(static_cast<float>(timeTakenMin)));
    // Written with the record's next save.
    SdkData().poolPartyDataNsecEvent = record;
}

// As with setting it, the change reaches storage with a later save. Until a new order is set,
// GetPoolPartyDataNsecEvent gives an empty text.
void SnapshotWindowData::ResetPoolPartyDataNsecEvent() { SdkData().poolPartyDataNsecEvent.reset(); }

std::string SnapshotWindowData::GetPoolPartyDataNsecEvent() const {
    const auto& record = SdkData().poolPartyDataNsecEvent;
    if (!record) return {};
    return "PoolParty_" + std::to_string(record->orderNumber) + "_" + record->orderStatus + "_" +
           record->TimeGivenString() + "_" + record->TimeTakenString();
}

// ---- A new window ----

void SnapshotWindowData::ResetNSecTracking() {
    // The generators' text and the pool-party order are not emptied here; each has its own refresh
    // or reset.
    TessaraSDKPlayerData& sdk = SdkData();
    sdk.iapDataNsecEventList.clear();
    sdk.adViewDataNsecEventList.clear();
    sdk.nSecBubbleItemDataList.clear();
    sdk.buttonClickTracking.clear();
    if (auto* events = Require<LiveEventWindowData>()) events->ResetLiveEventNsecRecords();
    if (auto* tables = Require<CurrencyTrackingTables>()) tables->RefillNSecCurrencyTracking();
    // One save at the end stores the emptied lists together, after the events and the tables have
    // had their turn.
    SaveData();
}

}  // namespace Orvyn::Analytics
