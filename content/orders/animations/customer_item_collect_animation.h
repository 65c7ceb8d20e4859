#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// Item icons flying from a customer to the character gift stack, one after another, each shown
// as the stack's latest gift when it lands. Its routines run on the board's order handler, so a
// batch outlives the card that started it. Nothing in the game starts it yet.
class CustomerItemCollectAnimation : public KestrunFramework::CustomBehaviour {
public:
    std::vector<Engine::Ref<Engine::Image>> _items;
    float _speed = 1.5f;
    // Seconds between the icons' starts.
    float _delay = 0.15f;
    Engine::AnimationCurve _movementCurve = Engine::AnimationCurve::Constant(0, 1, 1);

    // One more icon, from the pool; an id beyond the pool is not shown.
    void SetSprite(const std::string& itemId);
    void SetCompleteCallback(std::function<void()> completeAction) { _completeAction = std::move(completeAction); }
    // Flies every icon set since the last batch; the action runs at each landing.
    void PlayOrderCompleteAnimation(std::function<void()> action);
    void ResetData();

private:
    Engine::Routine PlayItemsAnimation(std::vector<Engine::Ref<Engine::Image>> items, std::vector<std::string> ids,
                                       std::function<void()> action);
    Engine::Routine PlayItemMoveAnimation(Engine::Ref<Engine::Image> item, std::string itemId,
                                          std::function<void()> action, std::function<void()> action1);

    std::vector<Engine::Ref<Engine::Image>> _currentItem;
    std::vector<std::string> _rewardIdList;
    std::size_t _currentItemCount = 0;
    std::function<void()> _completeAction;
};

}  // namespace Orvyn::CoreGame
