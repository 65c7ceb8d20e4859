#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/component/custom_behaviour.h"

// Fits the home screen's camera to the area that must be seen and keeps its view inside the
// area that may be seen, once, when the component is created. An area is its renderer's
// transform: centred on its position, as wide and tall as its x and y scale.
class CameraSizeHandler : public Orvyn::KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::SpriteRenderer> requiredGameplayBounds;
    Engine::Ref<Engine::SpriteRenderer> maximumGameplayBounds;
    // Screen pixels the banner advert takes while it shows.
    float bannerAdHeight = 50.0f;
    bool isBannerAdActive = false;

    void Awake() override { InitializeSize(); }
    void InitializeSize();
    // Safe-area width and height, less the banner while it shows, in screen pixels.
    Engine::Vector2 GetGameViewSize() const;
};
