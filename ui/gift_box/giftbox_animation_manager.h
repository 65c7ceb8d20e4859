#pragma once

#include <functional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "persistence/rewards/reward_data.h"
#include "ui/gift_box/gift_box_animation.h"

namespace Orvyn::UI {

// The entry point of the gift box: opens the overlay for a chest's rewards with the lid and
// base art of the chest's size.
class GiftboxAnimationManager : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // The art of one chest size (editor data).
    struct GiftBoxSpriteData {
        Persistence::GiftBoxType giftBoxType = Persistence::GiftBoxType::None;
        Engine::Ref<Engine::Sprite> topSprite;
        Engine::Ref<Engine::Sprite> buttomSprite;
    };

    // Set in the editor.
    Engine::Ref<GiftBoxAnimation> giftboxView;
    std::vector<GiftBoxSpriteData> giftBoxSpriteDatas;

    // The box flies in from startTransform (the chest's icon on the calling screen).
    // onRewardClaimed runs when the player claims: the caller grants there.
    // onRewardClaimedAnimationCompleted runs when the last reward has left and the overlay
    // is about to close. Either may be empty.
    void PlayGiftboxAnimation(Persistence::GiftBoxType chestType, Engine::RectTransform* startTransform,
                              const std::vector<Foundation::RewardData>& rewardDatas, Action onRewardClaimed,
                              Action onRewardClaimedAnimationCompleted);
    // The first entry of that size; none when there is none.
    const GiftBoxSpriteData* GetGiftBoxSpriteData(Persistence::GiftBoxType giftBoxType) const;
};

}  // namespace Orvyn::UI
