/*
 * Shows and hides the overlay through its scene object's active state, which BackHandler reads to
 * ignore the key.
 */
#include "ui/guards/buffering_screen.h"

#include "engine/scene/game_object.h"

namespace Orvyn::UI {

void BufferingScreen::ShowView() { gameObject()->SetActive(true); }

void BufferingScreen::HideView() { gameObject()->SetActive(false); }

}  // namespace Orvyn::UI
