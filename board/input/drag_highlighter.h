#pragma once

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class IBooster;

// While a booster is dragged, the items it can act on are lifted above a dimming overlay:
// they become children of `parent`, which draws above it, and go back under the item factory
// afterwards. No board item is a booster yet; the boosters' issue brings the first.
class DragHighlighter : public KestrunFramework::CustomBehaviour {
public:
    // ---- Set by the builder ----
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::GameObject> parent;
    Engine::Ref<Engine::Transform> _itemsFactoryTransform;

    void HighlightItems(const IBooster* booster);
    void DeHighLightItems();
};

}  // namespace Orvyn::CoreGame
