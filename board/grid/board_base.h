#pragma once

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MergeGame {

// The board's frame artwork, with markers at its upper and lower edge for the camera fit and
// the info bar.
class BoardBase : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Transform> top;
    Engine::Ref<Engine::Transform> bottom;
    Engine::Ref<Engine::SpriteRenderer> boardBase;

    // Height over width of the frame sprite; 1 without a sprite, so a fit never divides by 0.
    float GetGridRatio() const;
};

}  // namespace Orvyn::MergeGame
