#include "gameflow/home/gameplay_view.h"

#include "engine/core/log.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "gameflow/home/home_lookups.h"
#include "gameflow/home/home_neighbours.h"
#include "ui/guards/back_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

void GameplayView::ShowPopup() {
    gameObject()->SetActive(true);
    if (auto* back = Find<UI::BackHandler>(*this)) back->Add(this);
    SetActiveTodoButton();
}

void GameplayView::HidePopup() {
    gameObject()->SetActive(false);
    if (auto* back = Find<UI::BackHandler>(*this)) back->Remove(this);
}

void GameplayView::OnDestroy() {
    if (auto* back = Find<UI::BackHandler>(*this)) back->Remove(this);
}

void GameplayView::SetActiveTodoButton() {
    auto* tasks = Find<ITaskManager>(*this);
    if (Engine::GameObject* dot = _notificationIcon.get()) dot->SetActive(tasks && tasks->IsEnoughLeafForTask());
}

void GameplayView::OnBackToMapClick() {
    if (auto* clicks = Find<UI::IButtonClickAnalytics>(*this)) clicks->OnButtonClick(UI::ButtonName::Meta);
    if (auto* game = Find<IGameManagerFlow>(*this)) {
        // The advert is asked for after the transition, when this bar may be gone.
        game->GotoMetaGameplay([] {
            if (auto* ads = KestrunFramework::CustomBehaviour::FindOneInLibrary<IInterstitialAdManager>())
                ads->ShowInterstitialAd(InterstitialAdPlaceType::META_IT);
        });
    } else {
        Engine::Log::Warning("GameplayView: no game manager; the map screen is not opened");
    }
    PlayClickSound(*this);
}

void GameplayView::OnTodoButtonClick() {
    OnBackToMapClick();
    if (auto* tasks = Find<ITodoTaskPopup>(*this)) tasks->ShowView();
}

void GameplayView::OnShopButtonClicked() { OpenShop(true); }

void GameplayView::OnTutorialShopButtonClick() { OpenShop(false); }

void GameplayView::OpenShop(bool countPopup) {
    if (auto* clicks = Find<UI::IButtonClickAnalytics>(*this)) clicks->OnButtonClick(UI::ButtonName::Store);
    auto* shop = Find<IShopView>(*this);
    if (shop) shop->ShowView();
    PlayClickSound(*this);
    if (countPopup) {
        if (auto* sdk = Find<Foundation::ITessaraSdkAnalyticsHandler>(*this)) sdk->OnPopupOpenInCoreGame(false);
    }
    if (shop) shop->TriggerShopOpenEvent(kShopLocation);
}

void GameplayView::ScrollShopToDailyDealsForTutorial() {
    if (auto* shop = Find<IShopView>(*this)) shop->SetScrollToDailyDealForTutorial();
}

}  // namespace Orvyn::CoreGame
