#include "meta/areas/decor_sparkles.h"

namespace Orvyn::MetaGame {

// The effect is one system without child systems; asking for children would gather them into
// a new list on every frame of every decor item.
void DecorSparkles::LateUpdate() {
    if (glyph) glyph->SetEnabled(effect && effect->IsAlive(false));
}

}  // namespace Orvyn::MetaGame
