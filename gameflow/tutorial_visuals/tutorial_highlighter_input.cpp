#include "gameflow/tutorial_visuals/tutorial_highlighter_input.h"

#include "gameflow/tutorial_visuals/tutorial_element_handler.h"
#include "gameflow/tutorial_visuals/tutorial_lookup.h"

namespace Orvyn::CoreGame {

void TutorialHighlighterInput::OnPointerClick(Engine::PointerEventData&) {
    if (auto* handler = TutorialLookup<TutorialElementHandler>()) handler->OnHighlighterClicked();
}
void TutorialHighlighterInput::OnPointerDown(Engine::PointerEventData&) {
    if (auto* handler = TutorialLookup<TutorialElementHandler>()) handler->OnHighlighterPointerDown();
}
void TutorialHighlighterInput::OnPointerUp(Engine::PointerEventData&) {
    if (auto* handler = TutorialLookup<TutorialElementHandler>()) handler->OnHighlighterPointerUp();
}
void TutorialHighlighterInput::OnEndDrag(Engine::PointerEventData&) {
    if (auto* handler = TutorialLookup<TutorialElementHandler>()) handler->OnHighlighterEndDrag();
}

}  // namespace Orvyn::CoreGame
