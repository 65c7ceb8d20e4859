/*
 * Runs the merge board's heads-up bar, sending clicks on to the game manager, the shop and the
 * task popup. ShowPopup and HidePopup pair the bar's visibility with its place in the back
 * handler, so the back key acts as the map button only while the bar is up. Scene neighbours are
 * looked up on each use and may be absent.
 */
#include "gameflow/home/gameplay_view.h"

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/log.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "ui/guards/back_handler.h"
#include "ui/sound/click_sound.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

void GameplayView::ShowPopup() {
    gameObject()->SetActive(true);
    if (auto* back = FindOne<UI::BackHandler>()) back->Add(this);
    SetActiveTodoButton();
}

void GameplayView::HidePopup() {
    gameObject()->SetActive(false);
    if (auto* back = FindOne<UI::BackHandler>()) back->Remove(this);
}

// Covers a bar destroyed while still shown, which would otherwise leave its pointer in the back
// handler.
void GameplayView::OnDestroy() {
    // Destroyed as its scene unloads, a view may outlive the scene's library: nothing to undo then.
    if (auto* back = ml() ? FindOne<UI::BackHandler>() : nullptr) back->Remove(this);
}

// The dot lights only when a task manager exists and reports enough leaf for a task. ShowPopup
// refreshes it, so it is current each time the bar appears.
void GameplayView::SetActiveTodoButton() {
    auto* tasks = FindOne<ITaskManager>();
    if (Engine::GameObject* dot = _notificationIcon.get()) dot->SetActive(tasks && tasks->IsEnoughLeafForTask());
}

void GameplayView::OnBackToMapClick() {
    if (auto* clicks = FindOne<UI::IButtonClickAnalytics>()) clicks->OnButtonClick(UI::ButtonName::Meta);
    if (auto* game = FindOne<IGameManagerFlow>()) {
        // The advert is asked for after the transition, when this bar may be gone.
        game->GotoMetaGameplay([] {
            // The lambda captures nothing and uses the static lookup, so it never touches this
            // view.
            if (auto* ads = KestrunFramework::CustomBehaviour::FindOneInLibrary<IInterstitialAdManager>())
                ads->ShowInterstitialAd(InterstitialAdPlaceType::META_IT);
        });
    } else {
        Engine::Log::Warning("GameplayView: no game manager; the map screen is not opened");
    }
    UI::PlayClickSound(*this);
}

// The popup is asked for right after the move to the map begins, without waiting for the
// transition to end.
void GameplayView::OnTodoButtonClick() {
    OnBackToMapClick();
    if (auto* tasks = FindOne<ITodoTaskPopup>()) tasks->ShowView();
}

void GameplayView::OnShopButtonClicked() { OpenShop(true); }

void GameplayView::OnTutorialShopButtonClick() { OpenShop(false); }

// Both shop buttons share this path; the tutorial's passes false, which leaves out only the
// popup-open report.
void GameplayView::OpenShop(bool countPopup) {
    if (auto* clicks = FindOne<UI::IButtonClickAnalytics>()) clicks->OnButtonClick(UI::ButtonName::Store);
    auto* shop = FindOne<IShopView>();
    if (shop) shop->ShowView();
    UI::PlayClickSound(*this);
    if (countPopup) {
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    }
    if (shop) shop->TriggerShopOpenEvent(kShopLocation);
}

void GameplayView::ScrollShopToDailyDealsForTutorial() {
    if (auto* shop = FindOne<IShopView>()) shop->SetScrollToDailyDealForTutorial();
}

}  // namespace Orvyn::CoreGame
