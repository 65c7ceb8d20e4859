#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "ui/gift_box/giftbox_reward.h"

namespace Orvyn::UI {

// The rewards of the gift box: laid out in seven fixed slots by their number, bobbing while
// the box waits, and released on the claim: card packs first, one opening of the pack view
// per pack (each taking one pack out of the reward store), then every other reward to its
// counter or receiver, one every 0.1 s, and the completion one second after the last.
class GiftboxRewardAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr std::size_t SlotCount = 7;
    static constexpr const char* WrongCountMessage = "Enter reward Count between 1-7";
    static constexpr const char* AnalyticsItemType = "Feature";
    static constexpr const char* AnalyticsItemId = "Meta Gift Box";
    static constexpr double ReleaseInterval = 0.1;
    static constexpr double CompletionDelay = 1.0;

    // Set in the editor.
    std::array<Engine::Ref<GiftboxReward>, SlotCount> _giftboxRewards;

    // The slots that n rewards fill, in reward order; empty for a count outside 1 to 7.
    static std::vector<std::size_t> SlotsFor(std::size_t rewardCount);

    void SetRewardView(const std::vector<Foundation::RewardData>& rewardDatas);
    void AnimateReward();
    // Keeps the action for the end of the release, then releases.
    void PlayRewardCollectionAnimation(Action onAnimationComplete);
    void SetOnRewardClaimed(Action onRewardClaimed) { _onRewardClaimed = std::move(onRewardClaimed); }

    const std::vector<Foundation::RewardData>& NormalRewards() const { return _normalReward; }
    const std::vector<Foundation::RewardData>& CollectionPackets() const { return _collectionPacket; }

private:
    Engine::Routine Idle();
    Engine::Routine Release();
    bool CharacterRewardFliesToPlayButton() const;

    std::vector<Foundation::RewardData> _rewardDatas;
    std::vector<Foundation::RewardData> _normalReward;
    std::vector<Foundation::RewardData> _collectionPacket;
    std::vector<Engine::Ref<GiftboxReward>> _normalRewardViews;
    std::vector<Engine::Ref<GiftboxReward>> _collectionPacketViews;
    // Packs still to open, per entry of _collectionPacket; the given records stay unchanged.
    std::vector<std::int32_t> _packetsToOpen;
    Action _onRewardClaimed;
    Engine::Coroutine _idle;
};

}  // namespace Orvyn::UI
