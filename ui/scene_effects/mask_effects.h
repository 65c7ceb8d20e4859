#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/world/material.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Switches of how groups of sprites meet a sprite mask, and of the masks themselves.
class MaskInteraction : public KestrunFramework::CustomBehaviour {
public:
    std::vector<Engine::Ref<Engine::SpriteRenderer>> spriteRenderersForInside;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> spriteRenderersForOutside;
    std::vector<Engine::Ref<Engine::GameObject>> spriteMask;

    void SetMaskInteractionNone();
    void SetMaskInteractionVisibleInsideMask();
    void SetMaskInteractionVisibleOutsideMask();
    void TurnOnSpriteMask();
    void TurnOffSpriteMask();
};

// Gives a sprite mask the sprite of a renderer, when enabled and when started.
class SpriteMaskAssign : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::SpriteMask> spriteMask;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    bool isAssign = false;
    void OnEnable() override { Assign(); }
    void Start() override { Assign(); }

private:
    void Assign();
};

// Drives a float property of a sprite renderer's material every frame (fill effects).
class MaterialFill : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::SpriteRenderer> image;
    std::string variableName;
    float fill = 0;
    void OnEnable() override;
    void Update() override;
    void SetProperty();
    void SetMaterialFillValue(float value);

private:
    int _propertyId = 0;
};

}  // namespace Orvyn::UI
