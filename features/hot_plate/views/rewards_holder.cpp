/*
 * Shows the pot as a row of widgets whose list order is their order on screen. The first
 * rewardItemsCount entries of the list are in use and the rest are hidden spares, which Widget
 * adds to on demand and AddNewReward takes from. SetAllReward rebuilds the row from the manager's
 * pot, while the two Add methods change one widget and animate it with PopCO. GetNewRewardEndPos
 * has to be asked before AddNewReward, since it works from the count as it stands before the new
 * reward.
 */
#include "features/hot_plate/views/rewards_holder.h"

#include <algorithm>
#include <utility>

#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "features/hot_plate/hot_plate_manager.h"

namespace Orvyn::Feature::HotPlate {

namespace {

// Length in seconds of both the pop and the punch.
constexpr double kPopSeconds = 0.3;

}  // namespace

UI::RewardItemView* RewardsHolder::Widget(std::size_t index) {
    // Fills the list up to the index: with 2 widgets and index 4 it makes 3 more, all hidden. A
    // missing template, or one that makes nothing, gives null, so callers must test the result.
    while (rewardItemViewList.size() <= index) {
        UI::RewardItemView* made = rewardItemTemplate ? rewardItemTemplate(rewardHolderTrasform.get()) : nullptr;
        if (!made) return nullptr;
        made->gameObject()->SetActive(false);
        rewardItemViewList.emplace_back(made);
    }
    return rewardItemViewList[index].get();
}

void RewardsHolder::Layout() {
    for (std::size_t i = 0; i < rewardItemViewList.size(); ++i) {
        UI::RewardItemView* widget = rewardItemViewList[i].get();
        if (!widget) continue;
        // With the default firstX and step the widgets stand at -300, -150, 0, 150 and so on.
        // Hidden spares are placed too, so each is already in line when it comes into use.
        if (auto* rect = widget->gameObject()->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({firstX + step * static_cast<float>(i), 0});
        widget->transform()->SetSiblingIndex(static_cast<int>(i));
    }
}

void RewardsHolder::Reset() {
    for (const auto& widget : rewardItemViewList)
        if (widget) widget->gameObject()->SetActive(false);
    // The widgets stay in the list, and with the count at 0 the next AddNewReward starts again
    // from the first one.
    rewardItemsCount = 0;
}

void RewardsHolder::SetAllReward() {
    const auto* manager = FindOne<HotPlateManager>();
    const std::vector<Foundation::RewardData> pot =
        manager ? manager->CurrentData().rewardDataList : std::vector<Foundation::RewardData>{};
    for (std::size_t i = 0; i < pot.size(); ++i)
        if (UI::RewardItemView* widget = Widget(i)) widget->SetRewardData(pot[i]);
    // Widgets left from a longer pot are hidden. Without a manager the pot is empty, so this hides
    // the whole row.
    for (std::size_t i = pot.size(); i < rewardItemViewList.size(); ++i)
        if (rewardItemViewList[i]) rewardItemViewList[i]->gameObject()->SetActive(false);
    rewardItemsCount = static_cast<std::int32_t>(pot.size());
    Layout();
}

void RewardsHolder::AddNewReward(std::int32_t position, const Foundation::RewardData& reward) {
    // The count is also the index of the first spare, which becomes the new reward's widget.
    UI::RewardItemView* widget = Widget(static_cast<std::size_t>(rewardItemsCount));
    if (!widget) return;
    widget->SetRewardData(reward);
    if (position != -1) {
        // The Ref is copied out before the erase, which removes its element from the list. With A,
        // B, C in use, D new and position 1, the list becomes A, D, B, C; for -1 the widget stays
        // where it is, after the last one in use.
        auto moved = rewardItemViewList[static_cast<std::size_t>(rewardItemsCount)];
        rewardItemViewList.erase(rewardItemViewList.begin() + rewardItemsCount);
        // The count is not yet raised here, so the highest place allowed is right behind the
        // widgets already in use.
        const auto at = static_cast<std::size_t>(std::clamp(position, 0, rewardItemsCount));
        rewardItemViewList.insert(rewardItemViewList.begin() + static_cast<std::ptrdiff_t>(at), moved);
    }
    ++rewardItemsCount;
    Layout();
    // The pop grows from zero. If the holder is not active no pop is started, and the else branch
    // must set full size or the widget would stay invisible.
    widget->transform()->SetLocalScale({0, 0, 1});
    if (gameObject()->activeInHierarchy())
        StartCoroutine(PopCO(Engine::Ref<UI::RewardItemView>(widget), false));
    else
        widget->transform()->SetLocalScale({1, 1, 1});
}

void RewardsHolder::AddRewardQuantityToExistingReward(std::int32_t index, const Foundation::RewardData& entry) {
    if (index < 0 || static_cast<std::size_t>(index) >= rewardItemViewList.size()) return;
    UI::RewardItemView* widget = rewardItemViewList[static_cast<std::size_t>(index)].get();
    if (!widget) return;
    // The entry replaces what the widget shows and nothing is summed here, so it has to carry the
    // amount to display. The count stays the same.
    widget->SetRewardData(entry);
    if (gameObject()->activeInHierarchy()) StartCoroutine(PopCO(Engine::Ref<UI::RewardItemView>(widget), true));
}

Engine::Routine RewardsHolder::PopCO(Engine::Ref<UI::RewardItemView> widget, bool punch) {
    double elapsed = 0;
    while (elapsed < kPopSeconds) {
        if (!widget) co_return;
        // A pop reaches 0.575 at t 0.35, peaks at 1.15 at t 0.7 and is back to 1 at t 1; a punch
        // is 1.1 at t 0.25 and 1.2 at t 0.5. The 0.3 in the formula is the share of t left after
        // 0.7, not kPopSeconds, so changing the length leaves the curve alone.
        const auto t = static_cast<float>(elapsed / kPopSeconds);
        // A pop overshoots before it settles; a punch swells by a fifth and comes back.
        const float scale = punch ? 1.0f + 0.2f * (t < 0.5f ? t * 2 : (1 - t) * 2)
                                  : (t < 0.7f ? 1.15f * t / 0.7f : 1.15f - 0.15f * (t - 0.7f) / 0.3f);
        widget->transform()->SetLocalScale({scale, scale, 1});
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
    if (widget) widget->transform()->SetLocalScale({1, 1, 1});
}

Engine::Vector3 RewardsHolder::GetNewRewardEndPos(std::int32_t position) {
    Engine::Transform* parent = rewardHolderTrasform.get();
    if (!parent) return {};
    // With 2 widgets in use, -1 gives slot 2 (x 0) and position 1 gives slot 0 (x -300). Position
    // 0 gives slot -1, one step left of the row at -450.
    const std::int32_t slot = position == -1 ? rewardItemsCount : std::clamp(position, 0, rewardItemsCount) - 1;
    // The slot before widget p (the widgets slide right as the new one pops in), in world space
    // through a widget's own place.
    UI::RewardItemView* probe = Widget(0);
    if (!probe) return parent->position();
    auto* rect = probe->gameObject()->GetComponent<Engine::RectTransform>();
    const Engine::Vector2 saved = rect ? rect->anchoredPosition() : Engine::Vector2{};
    // The first widget is moved to the slot, read in world space and put back with no wait in
    // between, so no frame shows it out of place.
    if (rect) rect->SetAnchoredPosition({firstX + step * static_cast<float>(std::max(slot, -1)), 0});
    const Engine::Vector3 world = probe->transform()->position();
    if (rect) rect->SetAnchoredPosition(saved);
    return world;
}

Engine::Transform* RewardsHolder::GetExstingRewardPos(std::int32_t index) const {
    // The bound is the whole list, hidden spares included. Callers must be ready for null.
    if (index < 0 || static_cast<std::size_t>(index) >= rewardItemViewList.size()) return nullptr;
    return rewardItemViewList[static_cast<std::size_t>(index)] ? rewardItemViewList[static_cast<std::size_t>(index)]->transform()
                                                                : nullptr;
}

}  // namespace Orvyn::Feature::HotPlate
