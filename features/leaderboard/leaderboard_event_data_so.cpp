/*
 * Turns a rank or an index into a sprite id from the editor's lists, with a fixed answer for each
 * number outside them.
 */
#include "features/leaderboard/leaderboard_event_data_so.h"

#include "engine/assets/data_assets.h"

namespace Orvyn::Feature::NewLeaderBoard {

void LeaderBoardEventDataSO::RegisterType() { Engine::DataAssets::Register<LeaderBoardEventDataSO>(); }

std::string LeaderBoardEventDataSO::GetRankSprite(std::int32_t rank) const {
    if (rank < 1 || rank > static_cast<std::int32_t>(rankSprite.size())) return {};
    return rankSprite[static_cast<std::size_t>(rank - 1)];
}

std::string LeaderBoardEventDataSO::GetGiftSprite(std::int32_t rank) const {
    // Ranks count from 1: with two gift boxes, rank 2 gives element 1 and rank 3 the default box.
    if (rank < 1 || rank > static_cast<std::int32_t>(giftSprite.size())) return defaultGiftSprite;
    return giftSprite[static_cast<std::size_t>(rank - 1)];
}

std::string LeaderBoardEventDataSO::GetPlayerProfileBG(std::int32_t index) const {
    // Comes first because front() below needs an element. With three backgrounds, index 2 gives
    // element 2 and index 3 falls back to element 0.
    if (playerProfileBGList.empty()) return {};
    if (index < 1 || index >= static_cast<std::int32_t>(playerProfileBGList.size())) return playerProfileBGList.front();
    return playerProfileBGList[static_cast<std::size_t>(index)];
}

}  // namespace Orvyn::Feature::NewLeaderBoard
