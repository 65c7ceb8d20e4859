/*
 * Fills, sizes and places the one tooltip that the gift boxes share. ToggleFor decides between
 * closing and opening anew; SetReward then moves the reward views into the rows and sets the size,
 * and PlaceBeside uses that size to find a spot next to the box. The stored owner outlives a
 * close, so the toggle compares through Owner(), which is null while the tooltip is hidden or
 * closing.
 */
#include "features/leaderboard/views/leaderboard_reward_tool_tip_ui.h"

#include <algorithm>
#include <array>

#include "engine/scene/game_object.h"
#include "features/leaderboard/views/leaderboard_rank_view.h"

namespace Orvyn::Feature::NewLeaderBoard {

namespace {
// The rectangle of `rect` in the local space of `space`: min and max corners.
std::array<Engine::Vector2, 2> BoxIn(const Engine::Transform* space, const Engine::RectTransform* rect) {
    // The limits start inverted, so the first corner replaces them. Taking the min and max over
    // the corners also covers a turned or mirrored rectangle.
    Engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Engine::Vector3& corner : rect->GetWorldCorners()) {
        const Engine::Vector3 p = space->InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi};
}
}  // namespace

void LeaderBoardRewardToolTipUI::SetReward(const std::vector<Foundation::RewardData>& rewards) {
    const std::size_t count = std::min(rewards.size(), _rewardItemViews.size());
    const std::size_t first = LeaderBoardRankView::FirstRowCount(count);
    std::size_t placed = 0;
    for (std::size_t i = 0; i < _rewardItemViews.size(); ++i) {
        auto* view = dynamic_cast<Engine::Component*>(_rewardItemViews[i].get());
        if (!view) continue;
        // Every view is hidden first and, where a pool is set, put back there, so nothing of a
        // longer earlier list stays in a row.
        view->gameObject()->SetActive(false);
        if (Engine::Transform* pool = rewardPool.get()) view->transform()->SetParent(pool, false);
        if (i >= count) continue;
        const bool top = i < first;
        Engine::Transform* row = top ? rowOne.get() : rowTwo.get();
        if (row) view->transform()->SetParent(row, false);
        // Each row is centred: its views stand a tile apart around the row's middle.
        const std::size_t inRow = top ? first : count - first;
        const std::size_t at = top ? i : i - first;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(view->transform()))
            rect->SetAnchoredPosition({(static_cast<float>(at) - (static_cast<float>(inRow) - 1) / 2) * kTileWidth, 0.0f});
        _rewardItemViews[i]->Init(rewards[i]);
        view->gameObject()->SetActive(true);
        ++placed;
    }
    rows_ = placed == 0 ? 0 : (placed == first ? 1 : 2);
    widest_ = std::max(first, placed - first);
    // The backdrop and the rows follow the number of rows: one row stands in the middle.
    const float width = static_cast<float>(std::max<std::size_t>(widest_, 1)) * kTileWidth + 2 * kPadding;
    // Five rewards make rows of three and two: 3 * 150 + 2 * 20 = 490 wide and 2 * 160 + 2 * 20 =
    // 360 high. With no rewards the size is still that of one tile.
    const float height = static_cast<float>(std::max<std::size_t>(rows_, 1)) * kTileHeight + 2 * kPadding;
    if (auto* self = dynamic_cast<Engine::RectTransform*>(transform())) self->SetSizeDelta({width, height});
    if (auto* one = dynamic_cast<Engine::RectTransform*>(rowOne.get()))
        one->SetAnchoredPosition({0.0f, rows_ == 2 ? kTileHeight / 2 : 0.0f});
    if (auto* two = dynamic_cast<Engine::RectTransform*>(rowTwo.get())) two->SetAnchoredPosition({0.0f, -kTileHeight / 2});
    if (Engine::Image* back = background.get())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(back->transform())) rect->SetSizeDelta({width, height});
}

void LeaderBoardRewardToolTipUI::ToggleFor(const PlayerBar* owner, const Engine::RectTransform* giftBox,
                                           const std::vector<Foundation::RewardData>& rewards) {
    if (Owner() == owner) {
        HideToolTip();
        return;
    }
    // Open for another box, or still closing: it goes at once and comes back at the new box.
    if (IsShown()) OnHideAnimationComplete();
    owner_ = owner;
    // Has to come before PlaceBeside, which reads the size set here.
    SetReward(rewards);
    if (giftBox) PlaceBeside(giftBox);
    ShowToolTip(false);
}

void LeaderBoardRewardToolTipUI::PlaceBeside(const Engine::RectTransform* giftBox) {
    auto* self = dynamic_cast<Engine::RectTransform*>(transform());
    auto* parent = self ? dynamic_cast<Engine::RectTransform*>(transform()->parent()) : nullptr;
    if (!parent) return;
    const auto [lo, hi] = BoxIn(parent, giftBox);
    const Engine::Vector2 size = self->sizeDelta();
    // The parent's rectangle around its pivot, or the viewport's within it.
    Engine::Vector2 min = parent->rect().min(), max = parent->rect().max();
    if (const Engine::RectTransform* bounds = area.get()) {
        const auto box = BoxIn(parent, bounds);
        min = box[0];
        max = box[1];
    }
    // The position is taken as the tooltip's middle: 490 wide in an area from -540 to 540, it
    // keeps x between -295 and 295. The inner max is for a tooltip wider than the area, where the
    // upper limit would fall under the lower one, which std::clamp does not allow; it then lines
    // up with the left edge.
    const float x = std::clamp((lo.x + hi.x) / 2, min.x + size.x / 2, std::max(min.x + size.x / 2, max.x - size.x / 2));
    float y = hi.y + kGap + size.y / 2;
    // A single row is 200 high, so over a box from 150 to 300 the middle is at 408 and the top at
    // 508. If the area ends at 500 it goes below instead, to 150 - 8 - 100 = 42.
    if (y + size.y / 2 > max.y) y = lo.y - kGap - size.y / 2;
    // Anchored at the parent's centre.
    const Engine::Vector2 centre = parent->rect().center();
    self->SetAnchoredPosition({x - centre.x, y - centre.y});
}

}  // namespace Orvyn::Feature::NewLeaderBoard
