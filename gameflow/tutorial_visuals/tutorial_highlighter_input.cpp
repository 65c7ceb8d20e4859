/*
 * Forwards clicks, presses, releases and drag ends on a highlighter to the scene's
 * TutorialElementHandler. The handler is looked up on each event and the touch is dropped when
 * none is found. Event data is not passed on, so a step learns that a touch happened but not
 * where.
 */
#include "gameflow/tutorial_visuals/tutorial_highlighter_input.h"

#include "gameflow/tutorial_visuals/tutorial_element_handler.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

void TutorialHighlighterInput::OnPointerClick(Engine::PointerEventData&) {
    if (auto* handler = UI::FindSceneService<TutorialElementHandler>()) handler->OnHighlighterClicked();
}
void TutorialHighlighterInput::OnPointerDown(Engine::PointerEventData&) {
    if (auto* handler = UI::FindSceneService<TutorialElementHandler>()) handler->OnHighlighterPointerDown();
}
void TutorialHighlighterInput::OnPointerUp(Engine::PointerEventData&) {
    if (auto* handler = UI::FindSceneService<TutorialElementHandler>()) handler->OnHighlighterPointerUp();
}
void TutorialHighlighterInput::OnEndDrag(Engine::PointerEventData&) {
    if (auto* handler = UI::FindSceneService<TutorialElementHandler>()) handler->OnHighlighterEndDrag();
}

}  // namespace Orvyn::CoreGame
