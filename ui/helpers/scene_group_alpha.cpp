/*
 * Applies one alpha to a collected set of renderers. SetRenderers gathers them and maps instance
 * ids to skeletons; Apply then writes _alpha into the skeleton, the sprite or the property block.
 * Update notices a changed _alpha by comparing it with _lastAlpha, while the fade coroutine
 * changes _alpha over several frames and applies it directly.
 */
#include "ui/helpers/scene_group_alpha.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/particle_system.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/world/material.h"
#include "engine/world/sprite_renderer.h"

namespace Orvyn::UI {

void SceneGroupAlpha::Awake() {
    if (!collectOnAwake) return;
    if (renderers.empty()) SetRenderers();
    Apply();
}

void SceneGroupAlpha::SetRenderers() {
    renderers.clear();
    _skeletons.clear();
    std::vector<Engine::Renderer*> found;
    // The true argument includes inactive children, so objects switched on later already belong to
    // the group.
    if (_affectChildren) found = gameObject()->GetComponentsInChildren<Engine::Renderer>(true);
    else if (auto* own = gameObject()->GetComponent<Engine::Renderer>()) found.push_back(own);
    for (Engine::Renderer* r : found) {
        if (!r || r->gameObject()->GetComponent<Engine::ParticleSystem>()) continue;
        renderers.emplace_back(r);
        auto* skeleton = r->gameObject()->GetComponent<Engine::SkeletonAnimation>();
        if (!skeleton) skeleton = r->gameObject()->GetComponentInParent<Engine::SkeletonAnimation>(true);
        if (skeleton) _skeletons[r->GetInstanceID()] = skeleton;
    }
}

void SceneGroupAlpha::Update() {
    if (!Engine::Mathf::Approximately(_alpha, _lastAlpha)) Apply();
}

void SceneGroupAlpha::Apply() {
    _lastAlpha = _alpha;
    for (const auto& handle : renderers) {
        Engine::Renderer* renderer = handle.get();
        if (!renderer) continue;
        if (auto it = _skeletons.find(renderer->GetInstanceID()); it != _skeletons.end()) {
            if (Engine::SkeletonAnimation* skeleton = it->second.get(); skeleton && skeleton->valid()) {
                // The skeleton's tint is read as it is drawn: nothing to rebuild here.
                Engine::Color c = skeleton->skeleton().GetColor();
                c.a = _alpha;
                skeleton->skeleton().SetColor(c);
                // The skeleton carries the tint, so the sprite and material steps are skipped.
                continue;
            }
        }
        if (auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(renderer)) {
            Engine::Color c = sprite->color();
            c.a = _alpha;
            sprite->SetColor(c);
        }
        const auto material = renderer->sharedMaterial();
        if (!material) continue;
        const char* property = material->HasProperty("_Color")       ? "_Color"
                               : material->HasProperty("_TintColor") ? "_TintColor"
                                                                     : nullptr;
        if (!property) continue;
        Engine::MaterialPropertyBlock block;
        // Reading the current block first keeps the renderer's other overrides when it is set
        // again. The shared material is only read, so other renderers using it don't change.
        renderer->GetPropertyBlock(block);
        Engine::Color c = material->GetColor(property);
        c.a = _alpha;
        block.SetColor(property, c);
        renderer->SetPropertyBlock(block);
    }
}

void SceneGroupAlpha::FadeTo(float targetAlpha, float duration) {
    // Ends a running fade first; otherwise two coroutines would write _alpha in the same frames.
    StopFade();
    if (duration <= 0) {
        _alpha = std::clamp(targetAlpha, 0.0f, 1.0f);
        Apply();
        return;
    }
    _fade = StartCoroutine(Fade(targetAlpha, duration));
}

void SceneGroupAlpha::StopFade() {
    if (_fade) StopCoroutine(_fade);
    _fade = {};
}

void SceneGroupAlpha::ForceRefresh() {
    _lastAlpha = -9999;
    Apply();
}

Engine::Routine SceneGroupAlpha::Fade(float target, float duration) {
    const float start = _alpha;
    float t = 0;
    while (t < duration) {
        // Time is added before the first write, so the fade moves in its first step. From 1 to 0
        // over 0.5 seconds, t = 0.125 gives 1 - 0.25 = 0.75.
        t += Engine::Time::deltaTime();
        _alpha = start + (target - start) * std::clamp(t / duration, 0.0f, 1.0f);
        Apply();
        co_await Engine::NextFrame{};
    }
    _alpha = std::clamp(target, 0.0f, 1.0f);
    Apply();
    // Clears the handle so that a later StopFade doesn't act on a finished routine.
    _fade = {};
}

}  // namespace Orvyn::UI
