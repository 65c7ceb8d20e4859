/*
 * Gives the dim a rectangle to leave clear and the sorting range in which that applies. Awake
 * makes the shape's Image transparent but keeps its red, green and blue; the other methods work
 * through that shape and cope with its absence.
 */
#include "gameflow/tutorial_visuals/tutorial_highlighter_mask.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sorting_layers.h"
#include "gameflow/tutorial_visuals/tutorial_screen_space.h"

namespace Orvyn::CoreGame {

void TutorialHighlighterMask::Awake() {
    if (!shape) shape = gameObject()->GetComponent<Engine::Image>();
    if (Engine::Image* image = shape.get()) {
        Engine::Color clear = image->color();
        clear.a = 0.0f;
        image->SetColor(clear);
    }
}

void TutorialHighlighterMask::SetSprite(Engine::Sprite* sprite) {
    if (Engine::Image* image = shape.get()) image->SetSprite(sprite);
}

Engine::Sprite* TutorialHighlighterMask::sprite() const {
    const Engine::Image* image = shape.get();
    return image ? image->sprite() : nullptr;
}

// The back order is excluded and the front order included: with 9 and 10 only order 10 is cut, and
// raising back to 10 leaves none.
bool TutorialHighlighterMask::AffectsSorting(const std::string& layerName, int order) const {
    const int layer = Engine::SortingLayers::GetLayerValueFromName(layerName);
    const int own = Engine::SortingLayers::GetLayerValueFromName(sortingLayerName);
    if (layer != own) return false;
    return backSortingOrder < order && order <= frontSortingOrder;
}

std::optional<Engine::Rect> TutorialHighlighterMask::ScreenRect() const {
    const Engine::Image* image = shape.get();
    if (!image) return std::nullopt;
    return TutorialScreenSpace::ScreenRectOf(image->gameObject()->transform());
}

}  // namespace Orvyn::CoreGame
