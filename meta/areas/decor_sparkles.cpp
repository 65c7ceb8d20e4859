#include "meta/areas/decor_sparkles.h"

namespace Orvyn::MetaGame {

void DecorSparkles::LateUpdate() {
    if (glyph) glyph->SetEnabled(effect && effect->IsAlive());
}

}  // namespace Orvyn::MetaGame
