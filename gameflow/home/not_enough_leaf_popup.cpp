#include "gameflow/home/not_enough_leaf_popup.h"

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/log.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/home/top_view.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::CoreGame {

void NotEnoughLeafPopup::ShowView() {
    BaseView::ShowView();
    if (auto* topBar = FindOne<TopView>()) {
        const Engine::Canvas* canvas = _canvas.get();
        topBar->SetCanvasLayer((canvas ? canvas->sortingOrder() : 0) + 1, true);
        topBar->SetTopBarButtons(false, true, false, false, false);
        topBar->ShowTopBar(nullptr);
    }
}

void NotEnoughLeafPopup::HideView() {
    if (auto* topBar = FindOne<TopView>()) {
        topBar->ResetCanvasLayer();
        topBar->SetTopBarButtons(true, true, true, true, true);
        topBar->ShowTopBar(nullptr);
    }
    BaseView::HideView();
}

void NotEnoughLeafPopup::OnCloseClicked() {
    UI::PlayClickSound(*this);
    HideView();
}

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
