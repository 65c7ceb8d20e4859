/*
 * Keeps a mark's lit state in the alpha of its picture and not in a field: SetLit writes it and
 * IsLit reads it back.
 */
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::DiceRollEvent {

// One mark of a vault match group's bar: dim until a vault of the group is opened.
class DiceRollVaultMatchProgressSlot : public KestrunFramework::CustomBehaviour {
public:
    // Both the dim alpha and the threshold of IsLit, so it has to stay below 1.
    static constexpr float kDimAlpha = 0.5f;

    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::GameObject> highlightBorderGo;
    Engine::Ref<Engine::GameObject> highlightBg;
    Engine::Ref<Engine::GameObject> highlightParticle;

    void SetLit(bool lit) {
        if (highlightBg) highlightBg->SetActive(lit);
        if (highlightParticle) highlightParticle->SetActive(lit);
        if (Engine::Image* image = rewardImage.get()) {
            // The colour is read and written back so that only its alpha changes.
            Engine::Color colour = image->color();
            colour.a = lit ? 1.0f : kDimAlpha;
            image->SetColor(colour);
        }
    }
    // The comparison is strict, so a mark at exactly the dim alpha is not lit; nor is one without
    // a picture.
    bool IsLit() const { return rewardImage && rewardImage->color().a > kDimAlpha; }
};

}  // namespace Orvyn::Feature::DiceRollEvent
