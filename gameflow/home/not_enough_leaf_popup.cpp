#include "gameflow/home/not_enough_leaf_popup.h"

#include "engine/core/log.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/home/home_lookups.h"
#include "contracts/neighbours/home_neighbours.h"
#include "gameflow/home/top_view.h"

namespace Orvyn::CoreGame {

void NotEnoughLeafPopup::ShowView() {
    BaseView::ShowView();
    if (auto* topBar = Find<TopView>(*this)) {
        const Engine::Canvas* canvas = _canvas.get();
        topBar->SetCanvasLayer((canvas ? canvas->sortingOrder() : 0) + 1, true);
        topBar->SetTopBarButtons(false, true, false, false, false);
        topBar->ShowTopBar(nullptr);
    }
}

void NotEnoughLeafPopup::HideView() {
    if (auto* topBar = Find<TopView>(*this)) {
        topBar->ResetCanvasLayer();
        topBar->SetTopBarButtons(true, true, true, true, true);
        topBar->ShowTopBar(nullptr);
    }
    BaseView::HideView();
}

void NotEnoughLeafPopup::OnCloseClicked() {
    PlayClickSound(*this);
    HideView();
}

void NotEnoughLeafPopup::OnPlayNowButtonClick() {
    if (auto* game = Find<IGameManagerFlow>(*this))
        game->StartMergeGamePlay(nullptr);
    else
        Engine::Log::Warning("NotEnoughLeafPopup: no game manager; the merge board does not start");
    if (auto* bottomBar = Find<BottomBarView>(*this)) bottomBar->gameObject()->SetActive(false);
    PlayClickSound(*this);
    HideView();
    if (auto* tasks = Find<ITodoTaskPopup>(*this)) tasks->HideView();
    if (auto* analytics = Find<IMetaAnalyticsHandler>(*this)) analytics->NotEnoughStarPopup_PlayClicked();
}

}  // namespace Orvyn::CoreGame
