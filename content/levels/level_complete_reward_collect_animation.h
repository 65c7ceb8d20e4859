#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::CoreGame {

// The level complete popup's reward widgets and their flights: currencies fly as icons to
// their top-bar counters, one after another, and board items of the gift queue glide onto the
// gift stack beside the board. Widget i shows reward i; a level with more rewards than widgets
// shows the first ones, and the rest are granted without a flight.
class LevelCompleteRewardCollectAnimation : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr int kCurrencyIconCount = 5;
    static constexpr float kMoveRate = 0.8f;

    // ---- Set in the editor ----
    // Seconds between two flights.
    float _delay = 0.2f;
    // The fade of a gift reward's text and background runs at three times this rate a second.
    float _speed = 1.0f;
    Engine::AnimationCurve _speedCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _scaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<Engine::Ref<UI::RewardItemView>> items;
    Engine::Ref<Engine::RectTransform> _layoutTransform;

    const std::vector<Engine::Ref<UI::RewardItemView>>& RewardItemViews() const { return items; }

    // Fills one widget per reward, as far as the widgets go.
    void OnShow(const std::vector<Foundation::RewardData>& rewardDatas);
    void OnHide();
    // Starts the flights; endAction runs once every reward is handled (gift flights may still
    // be on their way).
    void PlayRewardCollectAnimation(const std::vector<Foundation::RewardData>& rewardDatas, Action endAction);
    bool IsAnyAnimationRunning() const { return runningAnimation > 0; }

    // Some reward belongs to the gift queue.
    bool HasCharacterReward() const;
    // Some gift-queue reward has no widget, so no flight tells the gift stack about it.
    bool HasCharacterRewardWithoutFlight() const;
    static Engine::Image* GetRewardBackgroundImage(UI::RewardItemView* widget);

private:
    Engine::Routine CollectRewards(Action endAction);
    // Shows the counters of the currencies among the rewards and waits until the bar is in.
    Engine::Routine SetTopBarForCurrencyRewards();
    Engine::Routine MoveReward(Engine::Ref<UI::RewardItemView> widget, std::size_t index);
    Engine::Routine RemoveGlowAndText(Engine::Ref<Engine::Text> text, Engine::Ref<Engine::Image> background);
    bool IsCharacterReward(const Foundation::RewardData& reward) const;
    UI::RewardItemView* Widget(std::size_t index) const;

    std::vector<Foundation::RewardData> _rewardDatas;
    std::int32_t runningAnimation = 0;
    bool _hasCharacterReward = false;
    bool _topBarShown = false;
};

}  // namespace Orvyn::CoreGame
