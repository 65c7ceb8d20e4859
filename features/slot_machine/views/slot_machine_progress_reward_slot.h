#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::SlotMachine {

// One reward icon of the road bar's shown milestone: it grows in when made, and pops and flies
// up when its milestone is passed.
class SlotMachineProgressRewardSlot : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kFlyStartOffset = 50.0f;
    static constexpr float kFlyTop = 300.0f;

    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::Text> itemCountText;
    Engine::Ref<Engine::GameObject> plusGO;

    void Init(Engine::Sprite* sprite, int count, bool isFirst, Action onComplete);
    void DoRewardAnimation(Action onComplete);

private:
    int count_ = 0;
};

}  // namespace Orvyn::Feature::SlotMachine
