/*
 * Pours the waiting wild-card points into the bar in portions that fill it at most once, and turns
 * each full bar into a wild card. CheckForRemainAddPoints moves one portion in the record and
 * starts AnimateFillBar, whose end callback settles a full bar and calls CheckForRemainAddPoints
 * again until nothing waits. The shown count stays behind the record during these rounds, and the
 * difference is what the won view gets, so SetView has to set it before the first round.
 */
#include "features/collection/views/wild_card_progress_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "features/collection/collection_manager.h"
#include "features/collection/views/i_wild_card_screen.h"
#include "features/collection/views/wild_card_use_view.h"
#include "features/collection/views/wild_card_won_view.h"

namespace Orvyn::Collections {

namespace {

// The punch of the counter and of the icon when a bar fills.
constexpr float kPunchSeconds = 0.3f;
// The counter follows the icon by 0.12 s, so it is done after 0.12 + 0.3 + 0.1 = 0.52 s and the
// icon after 0.4 s.
constexpr float kCounterPunchDelay = 0.12f;
constexpr float kSettleSeconds = 0.1f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;

}  // namespace

CollectionManager* WildCardProgressUI::Manager() { return Require<CollectionManager>(); }

void WildCardProgressUI::ShowCount(std::int32_t count) {
    _shownWildCardCount = count;
    if (auto* text = _wildCardCountText.get()) text->SetText(Engine::Culture::FormatInteger(count));
}

void WildCardProgressUI::ShowProgress(std::int32_t points, std::int32_t cost) {
    if (auto* text = _progressText.get())
        text->SetText(Engine::Culture::FormatInteger(points) + "/" + Engine::Culture::FormatInteger(cost));
}

void WildCardProgressUI::SetView() {
    CollectionManager* manager = Manager();
    if (!manager) return;
    const std::int32_t cost = manager->GetWildCardCost();
    const std::int32_t points = manager->GetWildCardPoints();
    ShowProgress(points, cost);
    // A cost of zero or less shows an empty bar instead of dividing by it.
    if (auto* bar = _uIPerfectFill.get())
        bar->InstantFill(cost > 0 ? static_cast<float>(points) / static_cast<float>(cost) : 0.0f);
    ShowCount(manager->GetWildCardCount());
}

void WildCardProgressUI::UpdateWildCardCount() {
    if (CollectionManager* manager = Manager()) ShowCount(manager->GetWildCardCount());
}

void WildCardProgressUI::CheckForRemainAddPoints(Action onComplete) {
    // An empty action keeps the stored one, so the rounds started by AnimateFillBar still reach
    // the first caller's action.
    if (onComplete) _onFillBarAnimationComplete = std::move(onComplete);
    CollectionManager* manager = Manager();
    const std::int32_t cost = manager ? manager->GetWildCardCost() : 0;
    if (!manager || cost <= 0) {
        // No bar to fill: the points wait, and the screen is not held up.
        if (manager) Engine::Log::Error("[WildCardProgressUI] the wild-card cost is not positive; no points move");
        if (_onFillBarAnimationComplete) _onFillBarAnimationComplete();
        return;
    }
    const std::int32_t waiting = manager->GetRemainWildCardPointsToAdd();
    if (waiting > 0) {
        const std::int32_t oldPoints = manager->GetWildCardPoints();
        // A bar already full (or past full in an old record) moves nothing; its fill's end turns
        // it into a wild card.
        const std::int32_t move = std::max(0, std::min(waiting, cost - oldPoints));
        // With cost 100, 80 points in the bar and 150 waiting, the rounds move 20, 100 and 30: two
        // wild cards are made and the bar ends at 30. The record changes before AnimateFillBar,
        // which reads the new points as the value to fill to.
        manager->AddWildCardPoints(move);
        manager->RemoveRemainPointToAdd(move);
        // This check runs before a full bar's cost is taken from the record; after that the points
        // could be too few for the punch to play.
        AnimateFillBar(oldPoints, Engine::BindTo(this, [this] {
                           CollectionManager* owner = Manager();
                           if (owner && owner->GetWildCardPoints() >= owner->GetWildCardCost())
                               DoWildCardPunchAnimation();
                       }));
        return;
    }
    const std::int32_t owned = manager->GetWildCardCount();
    const std::int32_t shown = _shownWildCardCount;
    // With 3 shown and 5 owned, the won view gets a total of 3 and 2 added. The counter itself
    // moves to 5 when the view runs its action.
    if (shown < owned) {
        if (!wonView) wonView = Engine::Ref<WildCardWonView>(FindOne<WildCardWonView>());
        if (WildCardWonView* won = wonView.get())
            won->SetView(shown, owned - shown, Engine::BindTo(this, [this] { UpdateWildCardCount(); }));
        else
            ShowCount(owned);
    }
    // At once: the screen is given back while the won view still shows.
    if (_onFillBarAnimationComplete) {
        // Runs a copy, because the action may start a new check that replaces the stored one while
        // it is still running.
        const Action action = _onFillBarAnimationComplete;
        action();
    }
}

void WildCardProgressUI::AnimateFillBar(std::int32_t oldPoints, Action onFillEnd) {
    CollectionManager* manager = Manager();
    if (!manager) return;
    const std::int32_t cost = manager->GetWildCardCost();
    const std::int32_t points = manager->GetWildCardPoints();
    if (Engine::Text* text = _progressText.get()) {
        Engine::Tweens::Kill(text);
        Engine::Ref<Engine::Text> progress(text);
        // The count-up has its own clock and can outlast a short fill: 80 to 100 of 100 is a fifth
        // of the bar, about 0.2 s at kFillSpeed, against 0.5 s here.
        Engine::Tweens::Virtual(static_cast<float>(oldPoints), static_cast<float>(points), kCountSeconds,
                                [progress, cost](float value) {
                                    if (Engine::Text* shown = progress.get())
                                        shown->SetText(Engine::Culture::FormatInteger(std::lround(value)) + "/" +
                                                       Engine::Culture::FormatInteger(cost));
                                })
            .SetTarget(text);
    }
    auto fillEnded = Engine::BindTo(this, [this, onFillEnd = std::move(onFillEnd)] {
        if (onFillEnd) onFillEnd();
        CollectionManager* owner = Manager();
        if (!owner) return;
        const std::int32_t barCost = owner->GetWildCardCost();
        // Reads the record anew, since it may have changed while the bar moved. One cost is taken
        // a round: 120 points at cost 100 leave 20.
        if (owner->GetWildCardPoints() >= barCost) {
            if (auto* bar = _uIPerfectFill.get()) bar->InstantFill(0);
            // The count-up of this portion must not write over the emptied bar.
            if (Engine::Text* text = _progressText.get()) Engine::Tweens::Kill(text);
            ShowProgress(0, barCost);
            owner->AddWildCard(1);
            owner->RemoveWildCardPoints(barCost);
        }
        CheckForRemainAddPoints();
    });
    // With no bar set the end runs at once, so the points and wild cards are still settled.
    if (auto* bar = _uIPerfectFill.get())
        bar->Fill(cost > 0 ? static_cast<float>(points) / static_cast<float>(cost) : 0.0f, kFillSpeed, fillEnded);
    else
        fillEnded();
}

void WildCardProgressUI::DoWildCardPunchAnimation() {
    if (Engine::Text* text = _wildCardCountText.get()) {
        // Scales the parent, so whatever else sits under it punches with the number; a text
        // without a parent is scaled itself.
        Engine::Transform* counter = text->transform()->parent();
        if (!counter) counter = text->transform();
        // A punch cut short leaves the scale between values, so it goes back to one before the
        // next punch starts from it.
        Engine::Tweens::Kill(counter);
        counter->SetLocalScale(Engine::Vector3::one());
        Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
        sequence.AppendInterval(kCounterPunchDelay);
        sequence.Append(
            Engine::Tweens::PunchScale(counter, {0.15f, 0.25f, 0.1f}, kPunchSeconds, kPunchVibrato, kPunchElasticity));
        sequence.Append(Engine::Tweens::Scale(counter, 1.0f, kSettleSeconds));
        sequence.SetTarget(counter);
    }
    if (Engine::Transform* icon = wildCard.get()) {
        Engine::Tweens::Kill(icon);
        icon->SetLocalScale(Engine::Vector3::one());
        Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
        sequence.Append(
            Engine::Tweens::PunchScale(icon, {0.15f, 0.3f, 0.1f}, kPunchSeconds, kPunchVibrato, kPunchElasticity));
        sequence.Append(Engine::Tweens::Scale(icon, 1.0f, kSettleSeconds));
        sequence.SetTarget(icon);
    }
}

void WildCardProgressUI::OnBarClick() {
    if (auto* screen = FindOne<IWildCardScreen>()) screen->ShowWildCardInfo();
}

void WildCardProgressUI::OnCardClick() {
    if (!useView) useView = Engine::Ref<WildCardUseView>(FindOne<WildCardUseView>());
    if (WildCardUseView* use = useView.get()) use->ShowView();
}

}  // namespace Orvyn::Collections
