/*
 * Draws the area's progress as a percentage text, a fill and gift boxes at the chest milestones.
 * PrepareGifts places the boxes and then shows them, marking the claimed ones from what the task
 * flow reports. SetGiftBoxSprite does not put a default sprite back, so ResetGift has to run
 * before it when the bar is redrawn for another area.
 */
#include "meta/tasks/views/task_progress_bar.h"

#include <cmath>

#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "meta/tasks/task_system_interfaces.h"

namespace Orvyn::MetaGame::TaskSystem {

using Orvyn::TaskSystem::AreaRewardData;

void TaskProgressBar::SetProgressBar(float percentage) {
    if (Engine::Text* text = progressText.get()) text->SetText(ProgressText(percentage));
    // The fill takes a share from 0 to 1, so 33 becomes 0.33.
    if (UI::UIPerfectFill* fill = _fillBar.get()) fill->Fill(percentage / 100.0f);
}

void TaskProgressBar::SetGiftBoxPosition(const std::vector<AreaRewardData>& milestones) {
    const Engine::RectTransform* bar = _progressTransform.get();
    const float width = bar ? bar->rect().width : 0.0f;
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        Engine::Image* box = GetGiftboxByType(milestones[i].chestType);
        if (!box) continue;
        // The height is that of the box at the milestone's own index, as the bar was laid out.
        float y = box->transform()->localPosition().y;
        if (i < _giftboxes.size())
            if (const Engine::Image* row = _giftboxes[i].get()) y = row->transform()->localPosition().y;
        // A milestone at 25 on a bar 400 wide gives x = 100 - 200 = -100. Without a bar the width
        // is 0 and the boxes land at x 0.
        const float x = width * static_cast<float>(milestones[i].rewardClaimPercentage) / 100.0f - width * 0.5f;
        box->transform()->SetLocalPosition(Engine::Vector3(x, y, 0.0f));
    }
}

void TaskProgressBar::SetGiftBoxSprite(const std::vector<AreaRewardData>& milestones) {
    const auto* flow = FindOne<ITaskFlow>();
    const std::int32_t claimed = flow ? flow->LastRewardClaimedPercentage() : 0;
    for (const AreaRewardData& milestone : milestones) {
        Engine::Image* box = GetGiftboxByType(milestone.chestType);
        if (!box) continue;
        box->gameObject()->SetActive(true);
        // With 50 claimed, the milestones at 25 and 50 get their unlocked sprite, while one at 75
        // keeps the sprite it has.
        if (claimed >= milestone.rewardClaimPercentage && !milestone.unlockedGiftBoxSprite.empty())
            box->SetSprite(Engine::Sprites::Get(milestone.unlockedGiftBoxSprite).get());
    }
}

void TaskProgressBar::PrepareGifts(const std::vector<AreaRewardData>& milestones) {
    SetGiftBoxPosition(milestones);
    SetGiftBoxSprite(milestones);
}

// Boxes stay hidden after this until SetGiftBoxSprite shows those that have a milestone, so an
// area with fewer milestones leaves no spare box on the bar.
void TaskProgressBar::ResetGift() {
    for (std::size_t i = 0; i < _giftboxes.size(); ++i) {
        Engine::Image* box = _giftboxes[i].get();
        if (!box) continue;
        box->gameObject()->SetActive(false);
        if (i < _giftboxDefaultImages.size()) box->SetSprite(_giftboxDefaultImages[i].get());
    }
}

// Null both for an index past the list and for an empty reference, so callers have to check the
// result.
Engine::Image* TaskProgressBar::GetGiftboxByType(Persistence::GiftBoxType chestType) const {
    const std::size_t index = IndexOf(chestType);
    if (index >= _giftboxes.size()) {
        Engine::Log::Warning("[TaskProgressBar] no gift box image for chest type " +
                             std::to_string(static_cast<int>(chestType)));
        return nullptr;
    }
    return _giftboxes[index].get();
}

std::string TaskProgressBar::ProgressText(float percentage) {
    // A whole percentage shows without decimals.
    if (std::floor(percentage) == percentage)
        return Engine::Culture::FormatInteger(static_cast<int64_t>(percentage)) + "%";
    return Engine::Culture::FormatFloat(percentage) + "%";
}

std::size_t TaskProgressBar::IndexOf(Persistence::GiftBoxType chestType) {
    switch (chestType) {
        case Persistence::GiftBoxType::Small: return 0;
        case Persistence::GiftBoxType::Medium: return 1;
        default: return 2;
    }
}

}  // namespace Orvyn::MetaGame::TaskSystem
