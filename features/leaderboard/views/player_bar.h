#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/leaderboard/leaderboard_data.h"
#include "features/leaderboard/views/leaderboard_reward_tool_tip_ui.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::NewLeaderBoard {

class TsSdkLBManager;

// One competitor's bar on the leaderboard screen: the avatar on its background, the name, the
// score with the event's score icon, the rank (a medal for ranks 1 to 3) and the rank's gift box,
// whose tap shows the rank's rewards in the screen's tooltip when the leaderboard shows them as
// gifts.
class PlayerBar : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Engine::Image> _avatarImage;
    Engine::Ref<Engine::Image> _profileBGImage;
    Engine::Ref<Engine::Image> _scoreBackgroundImage;
    Engine::Ref<Engine::Image> _rankBackgroundImage;
    Engine::Ref<Engine::Image> _rankBase;
    Engine::Ref<Engine::Image> _eventScoreImage;
    Engine::Ref<Engine::Image> _rewardGiftBoxImage;
    Engine::Ref<Engine::Text> _playerNameText;
    Engine::Ref<Engine::Text> _statisticValueText;
    Engine::Ref<Engine::Text> _playerRankText;
    // The screen's one tooltip, shared by its bars: a bar's tooltip would be clipped by the
    // viewport and drawn under the bars after it.
    Engine::Ref<LeaderBoardRewardToolTipUI> _rewardToolTipUI;
    Engine::Ref<Engine::GameObject> GlowEffectGO;

    void SetPlayerBar(std::int32_t rank, const LBPlayerData& row);
    void SetScore(std::int32_t score);
    void SetRank(std::int32_t rank);
    void SetReward(std::int32_t rank);
    void SetLocalStyle(bool local, bool golden);
    void OnGiftBoxClick();

    const LBPlayerData& PlayerData() const { return _playerData; }
    std::int32_t Rank() const { return rank_; }
    const std::vector<Foundation::RewardData>& Rewards() const { return rewards_; }

private:
    TsSdkLBManager* Manager() const;
    LBPlayerData _playerData;
    std::int32_t rank_ = 0;
    // The rank's rewards, which the gift box holds.
    std::vector<Foundation::RewardData> rewards_;
};

}  // namespace Orvyn::Feature::NewLeaderBoard
