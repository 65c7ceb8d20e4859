/*
 * Plays the opening of the ranking list: bars slide in, then the player's bar travels from its old
 * place to the current one while score and rank count along. ShowView builds the bars in the new
 * order, puts the player's bar back at its old place and starts the move, or just the score count.
 * The tweens go into tweens_, so KillAll can stop them, and move_ holds the places and old score
 * the steps share. FinishMove settles the final layout before the reward preview or tutorial.
 * Meanwhile Update keeps choosing which fixed copy stands in for a scrolled-away bar.
 */
#include "features/leaderboard/views/leaderboard_view.h"

#include <algorithm>

#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "features/leaderboard/ts_sdk_lb_manager.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::NewLeaderBoard {

namespace {
constexpr const char* kInfoTutorial = "SDKLeaderboardInfo";
constexpr float kPause = 0.1f;
constexpr float kGrownScale = 1.1f;

void Place(PlayerBar* bar, std::int32_t index) {
    if (!bar) return;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(bar->transform())) {
        Engine::Vector2 at = rect->anchoredPosition();
        // x is reset too, because a slide-in stopped halfway leaves the bar beside its column.
        at.x = 0.0f;
        at.y = LeaderBoardView::SlotY(index);
        rect->SetAnchoredPosition(at);
    }
}
}  // namespace

TsSdkLBManager* LeaderBoardView::Manager() const { return FindOne<TsSdkLBManager>(); }

void LeaderBoardView::ShowView() {
    TsSdkLBManager* manager = Manager();
    if (!manager) return;
    // Stops what an earlier opening left running before order_ and move_ are rebuilt; its delayed
    // calls would otherwise act on the new bars.
    KillAll();
    manager->OnLeaderboardScreenViewed();
    move_ = Move{};
    // Without an animation plan the count starts and ends at the current score, so the number
    // stands still.
    move_.oldScore = TsSdkLBManager::GetCurrentUserScore(manager->GetLeaderboardPlayers());
    std::int32_t fromIndex = -1, fromScore = 0;
    if (manager->TryGetAnimationPlan(fromIndex, fromScore)) {
        move_.oldPlace = fromIndex;
        move_.oldScore = fromScore;
    }
    // Places count from zero and ranks from one, so the fallback rank of 1 becomes place 0.
    move_.newPlace = manager->GetUserRankOrDefault(1) - 1;
    SetAllPlayers();
    move_.bars = static_cast<std::int32_t>(order_.size());
    // Read after SetAllPlayers, which sets localBar_ and order_. An old place beyond the bars that
    // exist means no move, since the insert below would run past the end of order_.
    move_.moves = localBar_ && timings.Moves(move_.oldPlace, move_.newPlace) && move_.oldPlace < move_.bars;
    if (PlayerBar* local = localBar_.get()) local->SetScore(move_.oldScore);
    if (move_.moves) {
        // The bar starts where the player saw it last; the ones in between stand one place over.
        auto it = std::find_if(order_.begin(), order_.end(), [&](const auto& b) { return b.get() == localBar_.get(); });
        Engine::Ref<PlayerBar> local = *it;
        // order_ holds the new ranking here. For a rise from place 5 to place 2, taking the
        // player's bar out shifts the bars at 3, 4 and 5 to 2, 3 and 4, and the insert puts it at
        // 5 again.
        order_.erase(it);
        order_.insert(order_.begin() + move_.oldPlace, local);
        for (std::size_t i = 0; i < order_.size(); ++i) Place(order_[i].get(), static_cast<std::int32_t>(i));
        OrderChildren();
        local->SetRank(move_.oldPlace + 1);
    }
    // The scroll stands centred on the player's bar where it starts.
    if (localBar_) SetContentY(CentredOn(move_.moves ? move_.oldPlace : move_.newPlace));
    if (CoreGame::RemainingTimerClock* clock = remainingTimerClock.get()) {
        clock->SetEndTime(manager->GetLeaderboardEndTime(), Engine::BindTo(this, [this] {
                              if (auto* c = remainingTimerClock.get()) c->SetTimerEndText("Finished");
                          }));
    }
    UI::BaseView::ShowView();
    PlayerBarsInAnimation();
    HideFixedRankBar();
    if (move_.moves) {
        StartMove();
    } else {
        CountScore(timings.ScoreCountDelay(move_.oldPlace, move_.newPlace),
                   timings.ScoreCountDuration(move_.oldPlace, move_.newPlace, move_.bars));
        // With no move there is nothing to wait for: the next step comes at once, while the score
        // may still be counting.
        OnAfterAnimationComplete();
    }
}

// Relies on the caller for a manager, which ShowView has checked. Bars of earlier openings are
// reused by row index and new ones made when the list is longer. If one cannot be made, the
// remaining rows are left out, so rows_ follows order_ and not the data.
void LeaderBoardView::SetAllPlayers() {
    TsSdkLBManager* manager = Manager();
    const std::vector<LBPlayerData> rows = manager->GetDisplayPlayers();
    order_.clear();
    localBar_ = Engine::Ref<PlayerBar>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i >= playerBarList.size()) {
            PlayerBar* made = barTemplate && container ? barTemplate(container.get()) : nullptr;
            if (!made) break;
            playerBarList.emplace_back(made);
        }
        PlayerBar* bar = playerBarList[i].get();
        bar->gameObject()->SetActive(true);
        // A reused bar may still be grown or glowing from its last move, so both are undone before
        // it gets its new row.
        bar->transform()->SetLocalScale(Engine::Vector3{1, 1, 1});
        if (bar->GlowEffectGO) bar->GlowEffectGO->SetActive(false);
        bar->SetPlayerBar(static_cast<std::int32_t>(i) + 1, rows[i]);
        const bool local = rows[i].playerID == TsSdkLBManager::PlayerId;
        bar->SetLocalStyle(local, i == 0 && !local);
        if (local) localBar_ = playerBarList[i];
        // The fixed copies stand for the player, or for the leader when the player is not listed.
        if (local || (i == 0 && !localBar_)) SetFixedBars(static_cast<std::int32_t>(i) + 1, rows[i], local);
        Place(bar, static_cast<std::int32_t>(i));
        order_.push_back(playerBarList[i]);
    }
    // Surplus bars are switched off and kept for a longer list.
    for (std::size_t i = rows.size(); i < playerBarList.size(); ++i)
        if (PlayerBar* extra = playerBarList[i].get()) extra->gameObject()->SetActive(false);
    if (!localBar_ && rows.empty()) {
        for (PlayerBar* copy : {topPlayerBar.get(), bottomPlayerBar.get()})
            if (copy) copy->gameObject()->SetActive(false);
    }
    rows_ = static_cast<std::int32_t>(order_.size());
    if (Engine::GameObject* space = spaceObject.get()) {
        space->SetActive(false);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(space->transform()))
            rect->SetAnchoredPosition({0.0f, SlotY(rows_) + kBarStep / 2 - kBarHeight / 2});
    }
    OrderChildren();
    FitContent();
}

// Gives the bars the sibling order of order_. StartMove breaks that order when it raises the
// player's bar, so FinishMove calls this again.
void LeaderBoardView::OrderChildren() {
    // Bars made at this opening came after the spacer.
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (PlayerBar* bar = order_[i].get()) bar->transform()->SetSiblingIndex(static_cast<int>(i));
    if (Engine::GameObject* space = spaceObject.get()) space->transform()->SetAsLastSibling();
}

// The height reaches from the top to the last bar's lower edge plus a margin, and one step further
// while the spacer is on. It is no less than the viewport's, so a short list still fills the view.
void LeaderBoardView::FitContent() {
    auto* content = dynamic_cast<Engine::RectTransform*>(container.get());
    if (!content) return;
    float height = rows_ == 0 ? 0.0f : -SlotY(rows_ - 1) + kBarHeight / 2 + 20.0f;
    if (spaceObject && spaceObject->activeSelf()) height += kBarStep;
    content->SetSizeDelta({content->sizeDelta().x, std::max(height, ViewportHeight())});
}

// Both copies get the same row and stay hidden until HideFixedRankBar picks one of them.
void LeaderBoardView::SetFixedBars(std::int32_t rank, const LBPlayerData& row, bool local) {
    for (PlayerBar* copy : {topPlayerBar.get(), bottomPlayerBar.get()}) {
        if (!copy) continue;
        copy->SetPlayerBar(rank, row);
        copy->SetLocalStyle(local, !local);
        copy->gameObject()->SetActive(false);
    }
}

float LeaderBoardView::ViewportHeight() const {
    const Engine::RectTransform* port = viewPort.get();
    return port ? port->rect().height : 0.0f;
}

float LeaderBoardView::ContentY() const {
    const auto* content = dynamic_cast<const Engine::RectTransform*>(container.get());
    return content ? content->anchoredPosition().y : 0.0f;
}

void LeaderBoardView::SetContentY(float y) {
    auto* content = dynamic_cast<Engine::RectTransform*>(container.get());
    if (!content) return;
    // Speed left over from a drag would carry the list away from the position set here.
    if (Engine::ScrollRect* scroll = scrollRect.get()) scroll->StopMovement();
    content->SetAnchoredPosition({content->anchoredPosition().x, y});
}

// Gives the scroll offset that puts the bar in the middle of the viewport, held to the ends of the
// list. For a bar 1000 below the top and a viewport of 800 it wants 600, but a content height of
// 1200 allows only 400. It reads the content's size, so FitContent has to run first.
float LeaderBoardView::CentredOn(std::int32_t index) const {
    const auto* content = dynamic_cast<const Engine::RectTransform*>(container.get());
    if (!content || index < 0) return 0.0f;
    const float range = std::max(0.0f, content->sizeDelta().y - ViewportHeight());
    return std::clamp(-SlotY(index) - ViewportHeight() / 2, 0.0f, range);
}

bool LeaderBoardView::IsBarInViewport(const PlayerBar* bar) const {
    const auto* rect = bar ? dynamic_cast<const Engine::RectTransform*>(bar->transform()) : nullptr;
    if (!rect) return false;
    // The content's top stands at the viewport's top edge, moved up by its scroll.
    const float centre = rect->anchoredPosition().y + ContentY();
    // The visible part runs from 0 down to minus the viewport's height. A bar counts as soon as
    // one of its edges reaches into it.
    return centre - kBarHeight / 2 <= 0.0f && centre + kBarHeight / 2 >= -ViewportHeight();
}

void LeaderBoardView::HideFixedRankBar() {
    fixedShown_ = FixedBar::None;
    const auto* rect = localBar_ ? dynamic_cast<const Engine::RectTransform*>(localBar_->transform()) : nullptr;
    if (rect && viewPort) {
        const float centre = rect->anchoredPosition().y + ContentY();
        // The two ends differ: the top copy waits until the bar's upper edge is higher than the
        // padding, while the bottom copy comes as soon as the lower edge reaches the viewport's
        // bottom. Without the player's bar or a viewport neither shows.
        if (centre + kBarHeight / 2 > fixedBarTriggerPadding) fixedShown_ = FixedBar::Top;
        else if (centre - kBarHeight / 2 <= -ViewportHeight()) fixedShown_ = FixedBar::Bottom;
    }
    if (PlayerBar* top = topPlayerBar.get()) top->gameObject()->SetActive(fixedShown_ == FixedBar::Top);
    if (PlayerBar* bottom = bottomPlayerBar.get()) bottom->gameObject()->SetActive(fixedShown_ == FixedBar::Bottom);
    // The content is resized only when the spacer switches. The extra step gives the list more
    // room to scroll while the bottom copy is up.
    if (Engine::GameObject* space = spaceObject.get(); space && space->activeSelf() != (fixedShown_ == FixedBar::Bottom)) {
        space->SetActive(fixedShown_ == FixedBar::Bottom);
        FitContent();
    }
}

void LeaderBoardView::Update() {
    // Unscaled time keeps the check going while game time is slowed or stopped.
    sinceFixedCheck_ += Engine::Time::unscaledDeltaTime();
    if (sinceFixedCheck_ < kFixedBarCheck) return;
    sinceFixedCheck_ = 0.0f;
    HideFixedRankBar();
}

// Slides in just the bars in view, so the scroll position must be set before. k counts those bars
// alone: the third visible one waits two gaps, however far down the list it is. Only x is moved,
// which lets the slide-in overlap with the vertical move of StartMove.
void LeaderBoardView::PlayerBarsInAnimation() {
    std::int32_t k = 0;
    for (const auto& ref : playerBarList) {
        PlayerBar* bar = ref.get();
        if (!bar || !bar->gameObject()->activeSelf() || !IsBarInViewport(bar)) continue;
        Engine::Vector3 at = bar->transform()->localPosition();
        at.x = -kBarWidth;
        bar->transform()->SetLocalPosition(at);
        tweens_.push_back(Engine::Tweens::LocalMoveX(bar->transform(), 0.0f, kSlideInTime)
                              .SetEase(Engine::Ease::OutBack)
                              .SetDelay(kSlideInGap * static_cast<float>(k++)));
    }
}

// Queues the whole move as delayed calls counted from now: grow, slide, shrink, glow, finish. With
// a start delay of 0.5, a size change of 0.3 and a move of 1 second, the bar grows at 0.5, slides
// at 0.9, shrinks at 2.0 and glows at 2.3. Taps are blocked until FinishMove or KillAll.
void LeaderBoardView::StartMove() {
    animating_ = true;
    if (Engine::GameObject* blocker = tapBlocker.get()) blocker->SetActive(true);
    const std::int32_t from = move_.oldPlace, to = move_.newPlace, n = move_.bars;
    const float grow = timings.animStartDelay;
    const float slide = grow + timings.sizeChangeTime + kPause;
    const float move = timings.MoveDuration(from, to, n);
    const float shrink = slide + move + kPause;
    PlayerBar* local = localBar_.get();
    // Drawn after its siblings, the moving bar passes over the bars that step aside (the spacer,
    // which draws nothing, stays last).
    if (local) {
        local->transform()->SetAsLastSibling();
        if (Engine::GameObject* space = spaceObject.get()) space->transform()->SetAsLastSibling();
    }
    tweens_.push_back(Engine::Tweens::DelayedCall(grow, Engine::BindTo(this, [this] {
        // Tweens made inside a delayed call are stored as well, or KillAll would miss them.
        if (PlayerBar* bar = localBar_.get()) tweens_.push_back(Engine::Tweens::Scale(bar->transform(), kGrownScale, timings.sizeChangeTime));
    })));
    tweens_.push_back(Engine::Tweens::DelayedCall(slide, Engine::BindTo(this, [this, from, to, n, move, local] {
        // The bars between the two places step one place towards the old one.
        const std::int32_t low = std::min(from, to), high = std::max(from, to);
        // order_ still has the starting order here. From place 5 to 2, the bars at 2, 3 and 4 go
        // to 3, 4 and 5; from 2 to 5, those at 3, 4 and 5 go to 2, 3 and 4.
        const std::int32_t towards = from > to ? 1 : -1;
        for (std::int32_t i = low; i <= high; ++i) {
            if (i == from) continue;
            PlayerBar* bar = order_[static_cast<std::size_t>(i)].get();
            if (bar) tweens_.push_back(Engine::Tweens::LocalMoveY(bar->transform(), SlotY(i + towards), timings.StepDuration(n)));
        }
        if (local) tweens_.push_back(Engine::Tweens::LocalMoveY(local->transform(), SlotY(to), move));
        // The scroll follows the bar to its new place.
        tweens_.push_back(Engine::Tweens::Virtual(ContentY(), CentredOn(to), move,
                                                  Engine::BindTo(this, [this](float y) { SetContentY(y); })));
    })));
    tweens_.push_back(Engine::Tweens::DelayedCall(shrink, Engine::BindTo(this, [this] {
        if (PlayerBar* bar = localBar_.get()) tweens_.push_back(Engine::Tweens::Scale(bar->transform(), 1.0f, timings.ShrinkDuration()));
    })));
    tweens_.push_back(Engine::Tweens::DelayedCall(shrink + timings.sizeChangeTime, Engine::BindTo(this, [this] {
        if (PlayerBar* bar = localBar_.get(); bar && bar->GlowEffectGO) bar->GlowEffectGO->SetActive(true);
    })));
    tweens_.push_back(Engine::Tweens::DelayedCall(shrink + timings.ShrinkDuration(), Engine::BindTo(this, [this] { FinishMove(); })));
    CountScore(timings.ScoreCountDelay(from, to), timings.ScoreCountDuration(from, to, n));
    CountRank(timings.RankCountDelay(n), timings.RankCountDuration(from, to, n));
}

// Both ends are fixed when this is called, so a score that changes during the delay does not alter
// the count.
void LeaderBoardView::CountScore(float delay, float duration) {
    TsSdkLBManager* manager = Manager();
    const std::int32_t to = manager ? TsSdkLBManager::GetCurrentUserScore(manager->GetLeaderboardPlayers()) : 0;
    const std::int32_t from = move_.oldScore;
    tweens_.push_back(Engine::Tweens::DelayedCall(delay, Engine::BindTo(this, [this, from, to, duration] {
        tweens_.push_back(Engine::Tweens::Virtual(static_cast<float>(from), static_cast<float>(to), duration,
                                                  Engine::BindTo(this, [this](float value) {
                                                      // Half is added because the cast cuts off the
                                                      // fraction: 12.6 shows as 13 and not 12.
                                                      if (PlayerBar* bar = localBar_.get()) bar->SetScore(static_cast<std::int32_t>(value + 0.5f));
                                                  })));
    })));
}

// Runs from old rank to new in either direction; a rise from place 5 to 2 counts 6, 5, 4, 3.
// FinishMove sets the final rank again, whatever the count has reached.
void LeaderBoardView::CountRank(float delay, float duration) {
    const std::int32_t from = move_.oldPlace + 1, to = move_.newPlace + 1;
    tweens_.push_back(Engine::Tweens::DelayedCall(delay, Engine::BindTo(this, [this, from, to, duration] {
        tweens_.push_back(Engine::Tweens::Virtual(static_cast<float>(from), static_cast<float>(to), duration,
                                                  Engine::BindTo(this, [this](float value) {
                                                      if (PlayerBar* bar = localBar_.get()) bar->SetRank(static_cast<std::int32_t>(value + 0.5f));
                                                  })));
    })));
}

// Makes the end of the move the real state: order_ takes the new ranking, and each bar is put
// exactly on its slot instead of where its tween stopped.
void LeaderBoardView::FinishMove() {
    auto it = std::find_if(order_.begin(), order_.end(), [&](const auto& b) { return b.get() == localBar_.get(); });
    if (it != order_.end()) {
        Engine::Ref<PlayerBar> local = *it;
        order_.erase(it);
        order_.insert(order_.begin() + move_.newPlace, local);
    }
    for (std::size_t i = 0; i < order_.size(); ++i) Place(order_[i].get(), static_cast<std::int32_t>(i));
    OrderChildren();
    if (PlayerBar* bar = localBar_.get()) {
        bar->SetRank(move_.newPlace + 1);
        bar->transform()->SetLocalScale(Engine::Vector3{1, 1, 1});
    }
    // Cleared before the next step, because TutorialTarget gives null while it is set and the
    // tutorial may start from there.
    animating_ = false;
    if (Engine::GameObject* blocker = tapBlocker.get()) blocker->SetActive(false);
    OnAfterAnimationComplete();
}

void LeaderBoardView::OnAfterAnimationComplete() {
    TsSdkLBManager* manager = Manager();
    if (!manager) return;
    manager->OnAnimationComplete();
    // A reward to grant goes first. The info tutorial is then left uncompleted, so a later opening
    // can still start it.
    if (manager->CanGrantReward()) {
        manager->ShowRewardPreviewForRank();
        return;
    }
    auto* tutorials = FindOne<UI::ITutorialManagerProgress>();
    if (tutorials && !tutorials->IsTutorialCompleted(kInfoTutorial)) tutorials->ActiveTutorial(kInfoTutorial);
}

// Does by hand what the stopped FinishMove would have done for input: without it the blocker would
// stay on. The bars are left where they stand, and SetAllPlayers puts them right at the next
// opening.
void LeaderBoardView::KillAll() {
    for (auto& tween : tweens_) tween.Kill();
    tweens_.clear();
    animating_ = false;
    if (Engine::GameObject* blocker = tapBlocker.get()) blocker->SetActive(false);
}

void LeaderBoardView::HideView() {
    // A move cut short here does not reach OnAfterAnimationComplete, so the manager gets no
    // OnAnimationComplete for it.
    KillAll();
    UI::BaseView::HideView();
}

void LeaderBoardView::OnCloseButtonClick() {
    // The close button waits for the move to end; a direct call of HideView does not.
    if (animating_) return;
    HideView();
}

Engine::Transform* LeaderBoardView::TutorialTarget() const {
    // Null while the screen is hidden or the bar is moving, so the tutorial gets the info button
    // only once it can be tapped.
    return gameObject()->activeInHierarchy() && !animating_ ? infoButton.get() : nullptr;
}

void LeaderBoardView::OnInfoButtonClick() {
    if (UI::BaseView* info = infoView.get()) info->ShowView();
}

}  // namespace Orvyn::Feature::NewLeaderBoard
