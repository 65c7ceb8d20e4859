#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class Sprite;
}

namespace Orvyn::CoreGame {

// A cut-out in the tutorial's dim background. It acts on what is drawn on its sorting layer
// above its back order and up to its front order: while the dim sits in that range, the
// dim leaves the mask's rectangle clear. Raising the back order to the front order closes
// the range, so the mask stops cutting (a lifted object is drawn above the dim anyway).
// The shape is the Image on the same object, drawn fully transparent; it also gives the
// highlighter its touch area.
class TutorialHighlighterMask : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Image> shape;
    std::string sortingLayerName = "Tutorial";
    int frontSortingOrder = 10;
    int backSortingOrder = 9;

    void SetSprite(Engine::Sprite* sprite);
    Engine::Sprite* sprite() const;

    // Whether this mask, while live, cuts something drawn on that layer at that order.
    bool AffectsSorting(const std::string& layerName, int order) const;
    // The cut in screen pixels (y up), or nothing without a shape.
    std::optional<Engine::Rect> ScreenRect() const;

    void Awake() override;
};

}  // namespace Orvyn::CoreGame
