#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/world/material.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Drives a float and a colour of a UI image's own material copy (fill effects), writing
// each only when it changed.
class MaterialInstanceValueChanger : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Image> image;
    std::string variableName;
    std::string colorPropertyName = "_Color";
    std::shared_ptr<Engine::Material> material;
    float fill = 0;
    Engine::Color color = Engine::Color::white();

    void OnEnable() override;
    void Update() override;

private:
    int _fillId = 0;
    int _colorId = 0;
    float _previousValue = 0;
    Engine::Color _previousColor = Engine::Color::white();
};

// Drives a float of a UI image's material, shared with whatever else uses it; writes only
// when the value differs from the last one written (or found in the material at enable).
class MaterialValueChanger : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Image> image;
    std::string variableName;
    std::shared_ptr<Engine::Material> material;
    float fill = 0;

    void OnEnable() override;
    void Update() override;

private:
    int _fillId = 0;
    float _previousValue = 0;
};

// Drives a float of the materials of its own sprite renderer every frame.
class MaterialsFill : public KestrunFramework::CustomBehaviour {
public:
    std::string variableName;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> listSprites;
    std::vector<std::shared_ptr<Engine::Material>> listMaterials;
    float fill = 0;

    void OnEnable() override;
    void Update() override { Write(); }

private:
    void Write();
    int _fillId = 0;
};

}  // namespace Orvyn::UI
