#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/grid_layout_group.h"
#include "foundation/values/claim_event.h"
#include "foundation/values/reward_records.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::Persistence {
class RewardDataManager;
}

namespace Orvyn::UI {

class IPlayModeSource;
class IRewardFlights;

// What the reward popups share: a pool of reward widgets that only grows, the pop-in of the
// widgets when the popup has shown, and the claim on the full-screen tap. The claim first
// opens the card packs among the rewards one pack at a time (each opening takes one pack out
// of the reward store), then flies the other rewards one every 0.2 s of game time, then runs
// the caller's tap-to-claim action and hides. The popup grants nothing else; the back key
// does nothing while it is on top.
class BaseRewardPopup : public BaseView {
public:
    static constexpr float PopInSeconds = 0.25f;
    static constexpr float PopInStagger = 0.05f;
    static constexpr double FlyInterval = 0.2;

    // Set in the editor. The editor places at least one widget in the pool; the template
    // builds every further one (a placed object cannot be copied at run time).
    Engine::Ref<Engine::GameObject> _rewardViewParent;
    std::vector<Engine::Ref<RewardItemView>> _rewardViews;
    Engine::Prefab _rewardViewTemplate;
    Engine::Ref<Engine::GridLayoutGroup> gridLayout;

    // Replaces the action run at the end of the next claim.
    void RegisterTapToClaimAction(Action tapToClaimAction);
    // Raised once per claim, when it starts (the first card pack already taken out of the
    // store): road "RewardPopup", the popup's rewards.
    Engine::OwnedSignal<BaseRewardPopup, const Foundation::ClaimEvent&> onClaimed;
    // The claim's one entry point: starts it, unless one runs.
    void Claim();
    // The full-screen tap: forwards to Claim.
    void OnTapToClaimClick() { Claim(); }

    void OnBack() override {}
    void AfterShowFxComplete() override;

    bool IsClaiming() const { return _isClaiming; }
    const std::vector<Foundation::RewardData>& RewardDatas() const { return _rewardDatas; }

    // ---- Steps of the show and the claim ----
    // Adds count widgets built from the template under the parent (none for 0 or less).
    void GenerateRewardView(int count);
    void SetRewardScaleToZero();
    void RewardsInAnimation();
    void FilterReward();
    void AnimateReward();
    bool IsAnyCollectionPacketInReward() const { return !_collectionPacket.empty(); }
    std::string GetCollectionPacketId() const;
    // One of the first entry with that id is opened; at 0 its widget hides and both leave
    // their lists.
    void RemoveCollectionReward(const std::string& reward);
    void OnAnimationComplete();

protected:
    // The show both popups run: the pool grows to the list, the list is kept, each widget
    // with a reward gets it (setData) and is shown, every pooled widget starts at scale 0,
    // the grid lays them out and the view shows.
    void ShowRewards(std::vector<Foundation::RewardData> rewardDatas,
                     const std::function<void(std::size_t, const Foundation::RewardData&)>& setData);
    // Where a board-item reward that the gift queue keeps flies from this popup: true for the
    // play button, false for the gift stack beside the board.
    virtual bool CharacterRewardFliesToPlayButton() const = 0;

    Persistence::RewardDataManager* GetRewardDataManager() const;
    IRewardFlights* GetFxItemFactory() const;
    IPlayModeSource* GetGameManager() const;

    Action _tapToClaimAction;
    bool _isClaiming = false;
    std::vector<Foundation::RewardData> _rewardDatas;
    std::vector<Foundation::RewardData> _normalReward;
    std::vector<Engine::Ref<RewardItemView>> _normalRewardViews;
    std::vector<Foundation::RewardData> _collectionPacket;
    std::vector<Engine::Ref<RewardItemView>> _collectionPacketViews;

private:
    Engine::Routine FlyRewards();
    // Counts the shows, so that a claim can tell whether its action showed the popup again.
    std::uint64_t _showCount = 0;
};

}  // namespace Orvyn::UI
