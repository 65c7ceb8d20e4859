/*
 * Opens the gift box view for a chest and picks its art by chest type; when no view is set, it
 * logs an error and runs both callbacks itself so that the caller's flow still completes.
 */
#include "ui/gift_box/giftbox_animation_manager.h"

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace Orvyn::UI {

void GiftboxAnimationManager::PlayGiftboxAnimation(Persistence::GiftBoxType chestType,
                                                   Engine::RectTransform* startTransform,
                                                   const std::vector<Foundation::RewardData>& rewardDatas,
                                                   Action onRewardClaimed, Action onRewardClaimedAnimationCompleted) {
    GiftBoxAnimation* view = giftboxView.get();
    if (!view) {
        // Without the overlay nothing would ever ask for the grant: hand it over at once.
        Engine::Log::Error("GiftboxAnimationManager: no gift box view; the rewards are claimed without the box");
        // Same order as with the box: the grant first, then the completion.
        if (onRewardClaimed) onRewardClaimed();
        if (onRewardClaimedAnimationCompleted) onRewardClaimedAnimationCompleted();
        return;
    }
    view->PlayGiftBoxInAnimation(rewardDatas, startTransform, std::move(onRewardClaimed),
                                 std::move(onRewardClaimedAnimationCompleted));
    if (const GiftBoxSpriteData* art = GetGiftBoxSpriteData(chestType)) {
        view->SetGiftBoxSprite(art->topSprite.get(), art->buttomSprite.get());
    } else {
        // The box is already opening at this point, so absent art costs only the look and the
        // claim goes on as usual.
        Engine::Log::Error("GiftboxAnimationManager: no sprites for the chest type " +
                           std::to_string(static_cast<int>(chestType)) + "; the box keeps its last art");
    }
}

const GiftboxAnimationManager::GiftBoxSpriteData* GiftboxAnimationManager::GetGiftBoxSpriteData(
    Persistence::GiftBoxType giftBoxType) const {
    // With two entries of one type the earlier one wins. The returned pointer refers into the
    // vector, so it holds only until the list is changed.
    for (const GiftBoxSpriteData& entry : giftBoxSpriteDatas)
        if (entry.giftBoxType == giftBoxType) return &entry;
    return nullptr;
}

}  // namespace Orvyn::UI
