/*
 * Matches the glyphs to the effect's life once a frame; a missing effect counts as dead and hides
 * them.
 */
#include "meta/completion/effect_glyphs.h"

namespace Orvyn::MetaGame {

void EffectGlyphs::LateUpdate() {
    const bool alive = effect && effect->IsAlive();
    for (const auto& glyph : glyphs)
        if (Engine::GameObject* object = glyph.get(); object && object->activeSelf() != alive) object->SetActive(alive);
}

}  // namespace Orvyn::MetaGame
