#pragma once

#include <unordered_map>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/world/renderer.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// One alpha for a group of world-space renderers, as a canvas group gives UI: the skeleton
// colour of skeletal animations, sprite colours and the "_Color" (or "_TintColor") of each
// other renderer's property block. Particle effects fade by their own settings and are left
// out: a renderer on a particle system's object is not collected.
class SceneGroupAlpha : public KestrunFramework::CustomBehaviour {
public:
    float _alpha = 1;
    bool _affectChildren = true;
    bool collectOnAwake = true;
    std::vector<Engine::Ref<Engine::Renderer>> renderers;

    void Awake() override;
    void Update() override;

    void SetRenderers();
    void FadeTo(float targetAlpha, float duration);
    void StopFade();
    void ForceRefresh();
    float lastAlpha() const { return _lastAlpha; }

private:
    void Apply();
    Engine::Routine Fade(float target, float duration);

    float _lastAlpha = -1;
    Engine::Coroutine _fade;
    // By renderer instance id: the skeletal animation the renderer draws, on its object or
    // above it.
    std::unordered_map<int, Engine::Ref<Engine::SkeletonAnimation>> _skeletons;
};

}  // namespace Orvyn::UI
