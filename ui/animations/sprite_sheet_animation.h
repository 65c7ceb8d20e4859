#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Flips a UI image through a list of sprites in a loop while it is enabled: the first sprite
// at once, then one every frameDuration seconds of game time. A change of frameDuration takes
// effect at the next enable. An empty list or a missing image shows nothing and keeps
// waiting.
class SpriteSheetAnimation : public KestrunFramework::CustomBehaviour {
public:
    std::vector<Engine::Ref<Engine::Sprite>> animationFrames;
    Engine::Ref<Engine::Image> uiImage;
    float frameDuration = 0.1f;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Loop(double wait);

    Engine::Coroutine routine_;
};

}  // namespace Orvyn::UI
