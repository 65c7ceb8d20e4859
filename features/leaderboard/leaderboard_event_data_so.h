#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"

namespace Orvyn::Feature::NewLeaderBoard {

// The leaderboard's editor data: the medals of ranks 1 to 3, the gift boxes by rank, the
// avatar backgrounds (element 0 is the player's) and the score icon, each a sprite id.
class LeaderBoardEventDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "leaderboard/LeaderBoardEventData";

    std::vector<std::string> rankSprite;
    std::vector<std::string> giftSprite;
    std::string defaultGiftSprite;
    std::vector<std::string> playerProfileBGList;
    std::string eventScoreSprite;
    std::string eventBannerSprite;

    static void RegisterType();

    // Element rank - 1 (callers pass 1 to 3); "" outside the list.
    std::string GetRankSprite(std::int32_t rank) const;
    // Element rank - 1, else the default box.
    std::string GetGiftSprite(std::int32_t rank) const;
    // Element index for 1 <= index < count, else element 0.
    std::string GetPlayerProfileBG(std::int32_t index) const;
};
MZ_JSON_RECORD(LeaderBoardEventDataSO, rankSprite, giftSprite, defaultGiftSprite, playerProfileBGList, eventScoreSprite,
               eventBannerSprite)

}  // namespace Orvyn::Feature::NewLeaderBoard
