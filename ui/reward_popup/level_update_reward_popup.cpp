/*
 * Fills each widget directly from its reward and leaves the rest of the show and the claim to the
 * base class.
 */
#include "ui/reward_popup/level_update_reward_popup.h"

#include "ui/reward_popup/i_play_mode_source.h"

namespace Orvyn::UI {

void LevelUpdateRewardPopup::ShowPopup(const std::vector<Foundation::RewardData>& rewardDatas) {
    ShowRewards(rewardDatas, [this](std::size_t index, const Foundation::RewardData& data) {
        // The index needs no check, because ShowRewards stops at the pool's size.
        if (RewardItemView* view = _rewardViews[index].get()) view->Init(data);
    });
}

bool LevelUpdateRewardPopup::CharacterRewardFliesToPlayButton() const {
    const IPlayModeSource* game = GetGameManager();
    return game && game->IsInMeta();
}

}  // namespace Orvyn::UI
