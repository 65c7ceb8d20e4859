/*
 * Shows the old total with the added cards beside it, then counts them together. SetView fills the
 * labels and opens the popup, the end of the show effect starts a delay, and
 * AddPointAnimationComplete counts up. The collect action waits for the end of the hide effect,
 * whichever button closed the popup.
 */
#include "features/collection/views/wild_card_won_view.h"

#include <cmath>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/culture/culture.h"
#include "engine/tween/tweens.h"

namespace Orvyn::Collections {

void WildCardWonView::SetView(std::int32_t total, std::int32_t added, Action onCollect) {
    _totalWildCardCountValue = total;
    _addedWildCardCountValue = added;
    _onCollectCard = std::move(onCollect);
    if (auto* text = _totalWildCardCountText.get()) text->SetText(Engine::Culture::FormatInteger(total));
    if (auto* text = _addedWildCardCountText.get()) text->SetText("+" + Engine::Culture::FormatInteger(added));
    ShowView();
}

void WildCardWonView::AfterShowFxComplete() {
    BaseView::AfterShowFxComplete();
    Engine::Tweens::DelayedCall(kPointAnimationSeconds,
                                Engine::BindTo(this, &WildCardWonView::AddPointAnimationComplete), false)
        .SetTarget(this);
}

void WildCardWonView::AddPointAnimationComplete() {
    const std::int32_t from = _totalWildCardCountValue;
    const std::int32_t to = from + _addedWildCardCountValue;
    // The stored total is final before the label moves: with 3 and 2 added it is 5 at once, while
    // the label counts from 3 to 5.
    _totalWildCardCountValue = to;
    Engine::Text* text = _totalWildCardCountText.get();
    if (!text) return;
    Engine::Ref<Engine::Text> total(text);
    Engine::Tweens::Kill(text);
    Engine::Tweens::Virtual(static_cast<float>(from), static_cast<float>(to), kCountSeconds, [total](float value) {
        if (Engine::Text* shown = total.get()) shown->SetText(Engine::Culture::FormatInteger(std::lround(value)));
    }).SetTarget(text);
}

void WildCardWonView::OnCollectCard() { HideView(); }

void WildCardWonView::AfterHideFxComplete() {
    // Drops a delayed count-up still waiting when the popup closes early, so it cannot run on a
    // hidden popup.
    Engine::Tweens::Kill(this);
    // Taken before it runs, so it runs once even when it shows the view again.
    Action collect = std::exchange(_onCollectCard, {});
    if (collect) collect();
    BaseView::AfterHideFxComplete();
}

}  // namespace Orvyn::Collections
