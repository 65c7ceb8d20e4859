#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/tasks/task_area_data.h"
#include "ui/bars/ui_perfect_fill.h"

namespace Orvyn::MetaGame::TaskSystem {

// The to-do popup's bar of the area's completed share, with a gift box marker at each chest
// milestone. The gift box images are one per chest size: index 0 Small, 1 Medium, 2 Large
// (and any other type).
class TaskProgressBar : public KestrunFramework::CustomBehaviour {
public:
    // ---- Set by the builder ----
    // Its width is the bar's length.
    Engine::Ref<Engine::RectTransform> _progressTransform;
    std::vector<Engine::Ref<Engine::Image>> _giftboxes;
    // The boxes' sprites before their milestone is claimed, in the same order.
    std::vector<Engine::Ref<Engine::Sprite>> _giftboxDefaultImages;
    Engine::Ref<UI::UIPerfectFill> _fillBar;
    Engine::Ref<Engine::Text> progressText;

    // percentage from 0 to 100.
    void SetProgressBar(float percentage);
    // Each milestone's box at its share of the bar, measured from the bar's centre.
    void SetGiftBoxPosition(const std::vector<Orvyn::TaskSystem::AreaRewardData>& milestones);
    // Each milestone's box shown, with its claimed sprite once the last claim reached it.
    void SetGiftBoxSprite(const std::vector<Orvyn::TaskSystem::AreaRewardData>& milestones);
    void PrepareGifts(const std::vector<Orvyn::TaskSystem::AreaRewardData>& milestones);
    // Every box hidden, with its default sprite.
    void ResetGift();
    Engine::Image* GetGiftboxByType(Persistence::GiftBoxType chestType) const;

    // "33%" for 33, "12.5%" for 12.5.
    static std::string ProgressText(float percentage);
    static std::size_t IndexOf(Persistence::GiftBoxType chestType);
};

}  // namespace Orvyn::MetaGame::TaskSystem
