/*
 * Pairs each network's page address with its reward in one data asset. CommunityPopup copies the
 * addresses but points into the rewards, so the asset must outlive the handling of a tap.
 */
#pragma once

#include <string>

#include "engine/assets/data_assets.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// The game's pages on three social networks and the one-time reward of each.
class CommunityDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "shell/CommunityData";

    std::string SocialPageURL;
    std::string PhotoPageURL;
    std::string VideoPageURL;
    Foundation::RewardData SocialLikeReward;
    Foundation::RewardData PhotoLikeReward;
    Foundation::RewardData VideoLikeReward;

    // A new field has to be listed here as well as declared.
    MZ_JSON_RECORD_INTRUSIVE(CommunityDataSO, SocialPageURL, PhotoPageURL, VideoPageURL, SocialLikeReward,
                             PhotoLikeReward, VideoLikeReward)

    static void RegisterType() { Engine::DataAssets::Register<CommunityDataSO>(); }
};

}  // namespace Orvyn::CoreGame
