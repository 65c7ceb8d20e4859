/*
 * Leaving hides this popup first, then the event screen, which is skipped when the reference to it
 * is empty.
 */
#include "features/tile_breaker/views/tile_breaker_last_chance_confirm_view.h"

#include "features/tile_breaker/views/tile_breaker_game_play_view.h"

namespace Orvyn::Feature::TileBreaker {

void TileBreakerLastChanceConfirmView::OnLeaveButtonClick() {
    HideView();
    if (TileBreakerGamePlayView* screen = gamePlayView.get()) screen->HideView();
}

}  // namespace Orvyn::Feature::TileBreaker
