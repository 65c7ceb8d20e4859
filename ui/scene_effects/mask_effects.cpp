/*
 * Sets mask behaviour on lists of sprites, hands a renderer's sprite to a mask, and writes a fill
 * value into a renderer's material. The fill goes through a property id resolved from variableName
 * in OnEnable or SetProperty, so a changed name counts only after one of these has run.
 */
#include "ui/scene_effects/mask_effects.h"

namespace Orvyn::UI {

namespace {

void SetAll(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& list, Engine::SpriteMaskInteraction value) {
    for (const auto& r : list)
        if (Engine::SpriteRenderer* renderer = r.get()) renderer->SetMaskInteraction(value);
}

void ShowAll(const std::vector<Engine::Ref<Engine::GameObject>>& list, bool active) {
    for (const auto& o : list)
        if (Engine::GameObject* object = o.get()) object->SetActive(active);
}

}  // namespace

void MaskInteraction::SetMaskInteractionNone() {
    SetAll(spriteRenderersForInside, Engine::SpriteMaskInteraction::None);
    SetAll(spriteRenderersForOutside, Engine::SpriteMaskInteraction::None);
}
// The outside list keeps its last setting, as the two groups are switched separately and only the
// None switch resets both.
void MaskInteraction::SetMaskInteractionVisibleInsideMask() {
    SetAll(spriteRenderersForInside, Engine::SpriteMaskInteraction::VisibleInsideMask);
}
void MaskInteraction::SetMaskInteractionVisibleOutsideMask() {
    SetAll(spriteRenderersForOutside, Engine::SpriteMaskInteraction::VisibleOutsideMask);
}
void MaskInteraction::TurnOnSpriteMask() { ShowAll(spriteMask, true); }
void MaskInteraction::TurnOffSpriteMask() { ShowAll(spriteMask, false); }

// Takes the sprite the renderer has at this moment; a later change there is not followed until the
// next call.
void SpriteMaskAssign::Assign() {
    if (isAssign && spriteMask && spriteRenderer) spriteMask->SetSprite(spriteRenderer->sprite());
}

void MaterialFill::OnEnable() { _propertyId = Engine::Material::PropertyToID(variableName); }

void MaterialFill::Update() {
    if (image) image->material().SetFloat(_propertyId, fill);
}

// Replaces image with the renderer on this object; if there is none, image becomes empty and the
// fill writes do nothing.
void MaterialFill::SetProperty() {
    image = gameObject()->GetComponent<Engine::SpriteRenderer>();
    _propertyId = Engine::Material::PropertyToID(variableName);
}

void MaterialFill::SetMaterialFillValue(float value) {
    fill = value;
    if (image) image->material().SetFloat(_propertyId, fill);
}

}  // namespace Orvyn::UI
