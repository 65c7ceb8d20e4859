/*
 * Carries fill and colour fields into materials, so that whatever changes a field also changes the
 * drawing. OnEnable picks the materials and resolves the property ids, and Update does the later
 * writes. The two image drivers remember the last value to skip idle frames, and without an image
 * they drop their material, which turns their Update into a no-op.
 */
#include "ui/scene_effects/material_drivers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/scene_effects/graphic_material.h"

namespace Orvyn::UI {

void MaterialInstanceValueChanger::OnEnable() {
    GraphicMaterial* holder = GraphicMaterial::Of(image.get());
    if (!holder) {
        Engine::Log::Warning("MaterialInstanceValueChanger on " + gameObject()->name() + ": no image set");
        material.reset();
        return;
    }
    material = holder->OwnMaterial();
    _fillId = Engine::Material::PropertyToID(variableName);
    _colorId = Engine::Material::PropertyToID(colorPropertyName);
    // These writes are unconditional, so the copy agrees with the fields before Update starts
    // comparing them with the previous values.
    material->SetFloat(variableName, fill);
    material->SetColor(colorPropertyName, color);
    _previousValue = fill;
    _previousColor = color;
}

void MaterialInstanceValueChanger::Update() {
    if (!material) return;
    if (fill != _previousValue) {
        material->SetFloat(_fillId, fill);
        _previousValue = fill;
    }
    if (color != _previousColor) {
        material->SetColor(_colorId, color);
        _previousColor = color;
    }
}

void MaterialValueChanger::OnEnable() {
    _fillId = Engine::Material::PropertyToID(variableName);
    GraphicMaterial* holder = GraphicMaterial::Of(image.get());
    if (!holder) {
        Engine::Log::Warning("MaterialValueChanger on " + gameObject()->name() + ": no image set");
        material.reset();
        return;
    }
    material = holder->sharedMaterial();
    // Starts from what the material holds: with 0.3 there and fill at 0.5, the first Update writes
    // 0.5; with fill at 0.3 it writes nothing.
    _previousValue = material->GetFloat(_fillId);
}

void MaterialValueChanger::Update() {
    if (!material || fill == _previousValue) return;
    // Written through the name the first time, so the material lists the property.
    material->SetFloat(variableName, fill);
    _previousValue = fill;
}

void MaterialsFill::OnEnable() {
    _fillId = Engine::Material::PropertyToID(variableName);
    // The sprite list is rebuilt at each enable while listMaterials is kept, so materials already
    // listed go on being driven, even when the object has no sprite renderer.
    listSprites.clear();
    auto* own = gameObject()->GetComponent<Engine::SpriteRenderer>();
    if (!own) {
        Engine::Log::Warning("MaterialsFill on " + gameObject()->name() + ": no sprite renderer on the object");
        return;
    }
    listSprites.emplace_back(own);
    own->material();  // the renderer's own copy, as the fill is this renderer's alone
    // Must be read after material(), so that it yields the renderer's own copy and not the
    // material others draw with.
    std::shared_ptr<Engine::Material> material = own->sharedMaterial();
    // Every enable would list the same material again; once is enough.
    if (std::find(listMaterials.begin(), listMaterials.end(), material) == listMaterials.end())
        listMaterials.push_back(std::move(material));
    for (const auto& m : listMaterials)
        if (m) m->SetFloat(variableName, fill);
}

void MaterialsFill::Write() {
    for (const auto& m : listMaterials)
        if (m) m->SetFloat(_fillId, fill);
}

}  // namespace Orvyn::UI
