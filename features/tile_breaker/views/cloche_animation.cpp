#include "features/tile_breaker/views/cloche_animation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/tile_breaker/views/tile_breaker_prefabs.h"

namespace Orvyn::Feature::TileBreaker {

void ClocheAnimation::PlayGiftBoxInAnimation(const TileBreakerGiftRewardData& gift, std::function<void()> onClaimed) {
    onClaimed_ = std::move(onClaimed);
    if (_cloche)
        if (auto* image = _cloche->GetComponent<Engine::Image>()) image->SetColor(TileBreakerPrefabs::ClocheColour(gift.clocheType));
    for (std::size_t i = 0; i < _rewardSlots.size(); ++i) {
        Engine::GameObject* slot = _rewardSlots[i].get();
        if (!slot) continue;
        const bool shown = i < gift.giftRewardList.size();
        slot->SetActive(shown);
        if (!shown) continue;
        // The shown slots centred, four to a row.
        const std::size_t count = gift.giftRewardList.size();
        const std::size_t row = i / 4;
        const std::size_t inRow = std::min<std::size_t>(4, count - row * 4);
        if (auto* rect = slot->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({(static_cast<float>(i % 4) - static_cast<float>(inRow - 1) / 2) * kSlotStep,
                                       -40 - static_cast<float>(row) * 170});
        const Foundation::RewardData& reward = gift.giftRewardList[i];
        if (Engine::Transform* icon = slot->transform()->Find("Icon"))
            if (auto* image = icon->gameObject()->GetComponent<Engine::Image>())
                image->SetSprite(TileBreakerPrefabs::RewardSprite(reward.rewardId.stringId));
        if (Engine::Transform* amount = slot->transform()->Find("Amount"))
            if (auto* text = amount->gameObject()->GetComponent<Engine::Text>()) text->SetText(std::to_string(reward.quantity));
    }
    gameObject()->SetActive(true);
}

void ClocheAnimation::OnClaimClicked() {
    if (!IsShown()) return;
    gameObject()->SetActive(false);
    if (std::function<void()> claimed = std::exchange(onClaimed_, nullptr)) claimed();
}

}  // namespace Orvyn::Feature::TileBreaker
