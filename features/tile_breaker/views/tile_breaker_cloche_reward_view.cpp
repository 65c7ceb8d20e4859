/*
 * Lays a cloche's rewards out in a row and keeps the list up until a tap is released.
 * ShowRewardView notes the frame it ran in, and Update ignores a release in that frame.
 */
#include "features/tile_breaker/views/tile_breaker_cloche_reward_view.h"

#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Orvyn::Feature::TileBreaker {

void TileBreakerClocheRewardView::SetView(const std::vector<Foundation::RewardData>& rewardDatas) {
    for (std::size_t i = 0; i < rewardItemViews.size(); ++i) {
        UI::RewardItemView* item = rewardItemViews[i].get();
        if (!item) continue;
        const bool used = i < rewardDatas.size();
        if (used) item->Init(rewardDatas[i]);
        item->gameObject()->SetActive(used);
        // The shown slots stand centred in the list, whatever their number.
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(item->transform()); rect && used) {
            // With 3 rewards the middle is 1 and the slots stand at -145, 0 and 145; with 2 it is
            // 0.5 and they stand at -72.5 and 72.5.
            const float middle = (static_cast<float>(rewardDatas.size()) - 1) / 2;
            rect->SetAnchoredPosition({(static_cast<float>(i) - middle) * kSlotStep, rect->anchoredPosition().y});
        }
    }
}

bool TileBreakerClocheRewardView::IsShown() const { return gameObject()->activeSelf(); }

void TileBreakerClocheRewardView::ShowRewardView() {
    // A call while the list is up leaves shownInFrame_ alone, so a release in this frame can still
    // close it.
    if (IsShown()) return;
    shownInFrame_ = Engine::Time::frameCount();
    gameObject()->SetActive(true);
}

void TileBreakerClocheRewardView::HideRewardView() {
    if (IsShown()) gameObject()->SetActive(false);
}

void TileBreakerClocheRewardView::Update() {
    // The release of the tap that opened it was handled before this update.
    if (Engine::Time::frameCount() == shownInFrame_) return;
    if (Engine::Input::GetMouseButtonUp(0)) HideRewardView();
}

}  // namespace Orvyn::Feature::TileBreaker
