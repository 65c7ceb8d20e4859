#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/hot_plate/hot_plate_types.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::Feature::HotPlate {

// One slot of the round strip: its number on a background inside an outline.
class RoundNumberHolder : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Text> roundNumberText;
    Engine::Ref<Engine::Image> roundNumberBGImage;
    Engine::Ref<Engine::Image> outline;

    void SetRoundHolder(std::int32_t number, Engine::Color background);
    void SetRoundBG(Engine::Color background);
    void SetOutlineColor(Engine::Color colour);
};

// The strip of round numbers: the arrow on the current round, the content sliding so that the
// arrow stays on slot A while there are rounds left on both sides, the last round's marker and
// the grand prize at its end.
class RoundsNumberHolder : public KestrunFramework::CustomBehaviour {
public:
    static constexpr double AnimationDuration = 0.5;

    std::vector<Engine::Ref<RoundNumberHolder>> roundNumberHolders;
    Engine::Ref<RoundNumberHolder> lastRoundNumberHolder;
    Engine::Ref<UI::RewardItemView> _grandPrizeItemView;
    Engine::Ref<Engine::RectTransform> holderTransform;
    Engine::Ref<Engine::RectTransform> arrowTransform;
    float roundNumberSpace = 62.62f;
    float roundNumberStartPos = -230;
    std::int32_t arrowHoldRoundNumber = 3;
    std::int32_t visibleRoundCount = 8;
    Engine::Color greyBG{0.62f, 0.62f, 0.66f, 1};
    Engine::Color greenBG{0.30f, 0.72f, 0.32f, 1};
    Engine::Color purpleBG{0.58f, 0.32f, 0.78f, 1};
    Engine::Color goldenBG{0.95f, 0.74f, 0.18f, 1};
    Engine::Color greenOutlineColor{0.12f, 0.45f, 0.15f, 1};
    Engine::Color greyOutlineColor{0.35f, 0.35f, 0.38f, 1};
    Engine::Color purpleOutlineColor{0.36f, 0.15f, 0.52f, 1};
    Engine::Color goldenOutlineColor{0.66f, 0.45f, 0.05f, 1};

    // The slot the arrow stands on and the slots the content is slid by in round r, with k
    // slots, A the arrow's hold slot and V the visible slots.
    static std::int32_t ArrowSlot(std::int32_t r, std::int32_t k, std::int32_t A, std::int32_t V);
    static std::int32_t ContentOffset(std::int32_t r, std::int32_t k, std::int32_t A, std::int32_t V);

    void ShowHolder();
    void HideHolder();
    void SetHolder();
    void SetAllRoundHolder(std::int32_t round);
    void SetCurrentRound(std::int32_t round);
    Engine::Vector2 GetArrowPos(std::int32_t round) const;
    Engine::Vector2 GetContentPos(std::int32_t round) const;
    void SetArrowPosition(Engine::Vector2 target, bool animate);
    void SetContentPosition(Engine::Vector2 target, bool animate);
    Engine::Color GetBGSprite(HotPlateRoundType type) const;
    Engine::Color GetOutLineColor(HotPlateRoundType type) const;
    bool IsMoving() const { return arrowMove_.IsRunning() || contentMove_.IsRunning(); }

private:
    std::int32_t SlotCount() const { return static_cast<std::int32_t>(roundNumberHolders.size()); }
    void Move(Engine::RectTransform* element, Engine::Coroutine& running, Engine::Vector2 target, bool animate);
    Engine::Routine MoveCO(Engine::Ref<Engine::RectTransform> element, Engine::Vector2 target);

    Engine::Coroutine arrowMove_;
    Engine::Coroutine contentMove_;
};

}  // namespace Orvyn::Feature::HotPlate
