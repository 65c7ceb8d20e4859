/*
 * Builds the text that reports the tile breaker event in the periodic snapshot. A waiting final
 * text is returned first unless the caller ignores it; otherwise the state from the snapshot
 * source is reduced to counts for one board and joined with the counters held in the player
 * record. Capturing the final text runs the same builder. An empty text means there is nothing to
 * report, and the captured flag keeps an ended event from reporting again.
 */
#include "analytics/data/tile_breaker_data_nsec_event.h"

#include <algorithm>

#include "analytics/data/core_game_analytics_data.h"
#include "analytics/data/feature_snapshot_sources.h"
#include "analytics/data/snapshot_text_parts.h"

namespace Orvyn::Analytics {

namespace {

using namespace SnapshotTextParts;

// Sums rows times columns over the board's items: a 2 by 3 and a 1 by 2 item cover 6 + 2 = 8
// tiles. An id without a known space adds nothing, and an id listed twice counts twice. The sum is
// 64-bit and capped at the end, so large sizes don't wrap.
std::int32_t CoveredTiles(const TileBreakerSnapshotState& state, const std::vector<std::string>& itemIds) {
    std::int64_t covered = 0;
    for (const std::string& itemId : itemIds) {
        const auto space = std::find_if(state.itemSpaces.begin(), state.itemSpaces.end(),
                                        [&](const auto& entry) { return entry.first == itemId; });
        if (space == state.itemSpaces.end()) continue;
        covered += static_cast<std::int64_t>(std::max(0, space->second.rowOccupancy)) *
                   std::max(0, space->second.columnOccupancy);
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(covered, INT32_MAX));
}

}  // namespace

std::string TileBreakerDataNsecEvent::GetCurrentDataString() { return GetCurrentDataString(false); }

std::string TileBreakerDataNsecEvent::GetCurrentDataString(bool ignorePendingFinalSnapshot) {
    if (const std::string* pending = PendingFinalText(ignorePendingFinalSnapshot)) return *pending;
    CoreGameAnalyticsData* data = FindHeldCoreGameAnalyticsData();
    auto* source = FindSnapshotSource<ITileBreakerSnapshotSource>();
    if (data == nullptr || source == nullptr) return {};
    const std::optional<TileBreakerSnapshotState> state = source->GetTileBreakerSnapshotState();
    // The board list must not be empty past this point: the index clamp below would get the upper
    // bound -1 under its lower bound 0, which is undefined.
    if (!state || !state->isEventStarted || state->boards.empty()) return {};

    const bool active = state->isEventActive;
    // An active event re-arms the flag, so its own end can be captured even after an earlier
    // event's final text.
    if (active) isFinalNsecDataCaptured = false;
    if (!ignorePendingFinalSnapshot && isFinalNsecDataCaptured && !active) return {};
    if (!active && !state->isEventRunningNow && !state->isEventEndDatePassed) return {};

    const auto boardCount = static_cast<std::int32_t>(state->boards.size());
    // With 5 boards, a current index of 5 becomes 4 and isCurrentBoard turns false, so a saved
    // board is not credited to the last one.
    const std::int32_t index = std::clamp(state->currentBoardIndex, 0, boardCount - 1);
    const TileBreakerBoardState& board = state->boards[static_cast<std::size_t>(index)];
    const bool isCurrentBoard = index == state->currentBoardIndex;

    const std::int64_t tileProduct = static_cast<std::int64_t>(board.columns) * board.rows;
    const auto tiles = static_cast<std::int32_t>(std::clamp<std::int64_t>(tileProduct, 0, INT32_MAX));
    const std::int32_t items = board.itemIds ? static_cast<std::int32_t>(board.itemIds->size()) : 0;
    // A 6 by 6 board with 8 covered tiles has 28 empty ones. Without the item list or the item
    // data all 36 count as empty.
    const std::int32_t emptyTiles = (board.itemIds && state->hasItemDataAsset)
                                        ? std::max(0, tiles - CoveredTiles(*state, *board.itemIds))
                                        : tiles;

    std::int32_t itemsFound = 0;
    // Saved positions count as items not yet found: 5 items with 2 positions give 3. Without a
    // matching saved board, a completed event reports all items and an unfinished one reports 0.
    if (state->savedBoard && isCurrentBoard)
        itemsFound = std::clamp(items - state->savedBoard->savedItemPositionCount, 0, items);
    else if (state->isEventCompleted)
        itemsFound = items;

    std::int32_t hammersCurrentBoard = 0;
    if (state->savedBoard && state->savedBoard->brokenTileCount && isCurrentBoard)
        hammersCurrentBoard = *state->savedBoard->brokenTileCount;
    else if (state->isEventCompleted)
        hammersCurrentBoard = std::max(0, state->hammersSpentPreviousBoard);

    const Engine::DateTime playerStart = state->playerStartDate == Engine::DateTime::MinValue()
                                             ? state->playerEventStartDate
                                             : state->playerStartDate;
    std::string purchaseIds;
    for (const std::string& id : state->hammerOfferPurchaseIds) {
        // The ids share one field, so they are joined with '&' and leave '#' to separate fields.
        if (!purchaseIds.empty()) purchaseIds += '&';
        purchaseIds += id;
    }
    // Many neighbouring arguments are plain integers, so a swapped pair would still compile; keep
    // this order equal to the parameter list.
    return HeldIn(*data).GetDataString(Epoch(state->eventStartDate), Epoch(playerStart),
                                       active ? MinutesLeft(state->eventEndDate) : 0, boardCount, index, tiles,
                                       emptyTiles, items, itemsFound, state->totalHammersSpent, hammersCurrentBoard,
                                       state->hammersSpentPreviousBoard, state->hammerBalance,
                                       AnalyticsRewardStringFormatter::GetRewardsDataString(board.giftRewards), 0,
                                       state->hammerOffersOpenedByPlayer, state->hammerOfferPurchases, purchaseIds);
}

void TileBreakerDataNsecEvent::CaptureFinalNsecData() {
    // Passing true skips both the waiting text and the captured check, so the final text is built
    // from the present state.
    CaptureFinal([] { return GetCurrentDataString(true); });
}

TileBreakerDataNsecEvent& TileBreakerDataNsecEvent::HeldIn(CoreGameAnalyticsData& data) {
    return data.tessaraSDKPlayerData.tileBreakerDataNsecEvent;
}

std::string TileBreakerDataNsecEvent::GetDataString(
    std::int64_t configStartEpoch, std::int64_t playerStartEpoch, std::int32_t minutesLeft,
    std::int32_t totalMilestones, std::int32_t currentBoardIndex, std::int32_t boardTiles, std::int32_t emptyTiles,
    std::int32_t boardItems, std::int32_t itemsFound, std::int32_t totalHammersSpent,
    std::int32_t hammersSpentCurrentBoard, std::int32_t hammersSpentPreviousBoard, std::int32_t hammerBalance,
    const std::string& giftRewards, std::int32_t offersOpenedAuto, std::int32_t hammerOffersOpenedManual,
    std::int32_t hammerOfferPurchases, const std::string& hammerOfferPurchaseIds) const {
    // Position alone identifies a field. The 18 arguments are joined by three counters of this
    // record: the two hammer totals and the earned rewards.
    return Join({Number(configStartEpoch), Number(playerStartEpoch), Number(minutesLeft), Number(totalMilestones),
                 Number(currentBoardIndex), NonNegative(boardTiles), Number(emptyTiles), Number(boardItems),
                 Number(itemsFound), NonNegative(totalHammersSpent), Number(hammersSpentCurrentBoard),
                 NonNegative(hammersSpentPreviousBoard), NonNegative(hammerBalance), Number(hammerEarnedFree),
                 Number(hammerEarnedIAP), giftRewards, AnalyticsRewardStringFormatter::GetRewardsDataString(rewardsEarned),
                 Number(offersOpenedAuto), NonNegative(hammerOffersOpenedManual), NonNegative(hammerOfferPurchases),
                 hammerOfferPurchaseIds},
                '#');
}

}  // namespace Orvyn::Analytics
