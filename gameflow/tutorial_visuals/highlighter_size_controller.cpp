/*
 * Shows a step's highlighter masks over their targets and hides them again. ActiveHighlighter gets
 * each mask from the scene's TutorialElementHandler by type and has Place scale, move and switch
 * it on. DeactivateHighlighter hides the main mask through the reference kept at activation, and
 * looks the second one up by its type again.
 */
#include "gameflow/tutorial_visuals/highlighter_size_controller.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "gameflow/tutorial_visuals/tutorial_element_handler.h"
#include "gameflow/tutorial_visuals/tutorial_highlighter_mask.h"
#include "ui/reward_popup/scene_services.h"
#include "gameflow/tutorial_visuals/tutorial_screen_space.h"

namespace Orvyn::CoreGame {

void HighlighterSizeController::Place(TutorialHighlighterMask* mask, const Engine::Transform* target,
                                      Engine::Vector2 offset, float width, float height) {
    Engine::Transform* own = mask->transform();
    // Depth is dropped for the cut-out: a zero scale would leave the mask without an inverse.
    own->SetLocalScale({width, height, 1.0f});
    // The offset is added after the conversion, so it is in world units and not in pixels. A
    // target without a screen point leaves the mask where it was, but it is still shown.
    if (const auto screen = TutorialScreenSpace::ScreenPointOf(target)) {
        if (const auto world = TutorialScreenSpace::ScreenToWorldOf(own, *screen, own->position().z))
            own->SetPosition({world->x + offset.x, world->y + offset.y, world->z});
    }
    mask->gameObject()->SetActive(true);
}

void HighlighterSizeController::ActiveHighlighter() {
    auto* handler = UI::FindSceneService<TutorialElementHandler>();
    if (!handler) {
        Engine::Log::Warning("HighlighterSizeController: no TutorialElementHandler in the scene");
        return;
    }
    TutorialHighlighterMask* mask = handler->GetHighlighterTransformByType(_highlighterSpriteRenderer);
    // Stored even when null, so that a later deactivation does not hide a mask left from an
    // earlier step.
    highlighterSpriteMask = mask;
    if (mask) {
        mask->SetSprite(_sprite.get());
        Place(mask, _highlighterTargetTransform.get(), _offset, _width, _height);
    }
    if (_fakeHighlighter == TutorialHighliterType::None) return;
    if (TutorialHighlighterMask* fake = handler->GetHighlighterTransformByType(_fakeHighlighter))
        Place(fake, _fakeHighlighterTransform.get(), _fakeOffset, _fakeWidth, _fakeHeight);
}

void HighlighterSizeController::DeactivateHighlighter() {
    // Needs no handler, so the main mask is hidden even when the handler is gone from the scene.
    if (TutorialHighlighterMask* mask = highlighterSpriteMask.get()) mask->gameObject()->SetActive(false);
    if (_fakeHighlighter == TutorialHighliterType::None) return;
    auto* handler = UI::FindSceneService<TutorialElementHandler>();
    if (!handler) return;
    if (TutorialHighlighterMask* fake = handler->GetHighlighterTransformByType(_fakeHighlighter))
        fake->gameObject()->SetActive(false);
}

}  // namespace Orvyn::CoreGame
