/*
 * Shows one offered reward and reports a tap to the callback given to Show, passing itself so that
 * the receiver knows which entry was tapped. The id kept by Show also opens the info popup.
 */
#include "board/guidance/reward_view.h"

#include "board/grid/sprite_handler.h"
#include "board/guidance/i_info_popup_handler.h"

namespace Orvyn::CoreGame {

void RewardView::Show(const std::string& rewardId, TapAction onTap) {
    _rewardId = rewardId;
    _onTap = std::move(onTap);
    if (auto* sprites = ml() ? FindOne<SpriteHandler>() : nullptr; sprites && _rewardImage)
        _rewardImage->SetSprite(sprites->GetItemSprite(rewardId));
    gameObject()->SetActive(true);
}

void RewardView::OnRewardClick() {
    if (_onTap) _onTap(this);
}

void RewardView::OnInfoClick() {
    if (auto* popups = ml() ? FindOne<IInfoPopupHandler>() : nullptr) popups->ShowPopup(_rewardId, kInfoPopupLocation);
}

void RewardView::SetGreenBG(bool on) {
    if (_greenBG) _greenBG->SetActive(on);
}

}  // namespace Orvyn::CoreGame
