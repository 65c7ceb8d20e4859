/*
 * Shows the leaf shortage popup with the top bar raised over it, and leads the player on to the
 * merge board. ShowView keeps the bar's earlier state in topBar_, and both ways of hiding restore
 * it before the base class hides the popup, so a further way to close must do the same.
 */
#include "gameflow/home/not_enough_leaf_popup.h"

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/log.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/home/top_view.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::CoreGame {

void NotEnoughLeafPopup::ShowView() {
    BaseView::ShowView();
    // The plus buttons are left as they are, over the popup and after it.
    topBar_ = UI::RaiseTopBar(FindOne<TopView>(), _canvas.get(),
                              {.counters = UI::TopBarCounters{false, true, false, false, false},
                               .plusButtons = std::nullopt,
                               .restorePlusButtons = false});
}

void NotEnoughLeafPopup::HideView() {
    topBar_.Restore();
    BaseView::HideView();
}

void NotEnoughLeafPopup::HideWithoutFx() {
    topBar_.Restore();
    BaseView::HideWithoutFx();
}

void NotEnoughLeafPopup::OnCloseClicked() {
    UI::PlayClickSound(*this);
    HideView();
}

// Leaves the map screen: starts the merge game, switches the bottom bar off, then closes this
// popup and the task popup. Each neighbour is optional and skipped when absent.
void NotEnoughLeafPopup::OnPlayNowButtonClick() {
    if (auto* game = FindOne<IGameManagerFlow>())
        game->StartMergeGamePlay(nullptr);
    else
        Engine::Log::Warning("NotEnoughLeafPopup: no game manager; the merge board does not start");
    if (auto* bottomBar = FindOne<BottomBarView>()) bottomBar->gameObject()->SetActive(false);
    UI::PlayClickSound(*this);
    HideView();
    if (auto* tasks = FindOne<ITodoTaskPopup>()) tasks->HideView();
    if (auto* analytics = FindOne<IMetaAnalyticsHandler>()) analytics->NotEnoughStarPopup_PlayClicked();
}

}  // namespace Orvyn::CoreGame
