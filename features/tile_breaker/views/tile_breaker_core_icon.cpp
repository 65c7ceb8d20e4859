/*
 * Shows the event's state on an icon beside the merge board, reading it from the manager at each
 * refresh. CheckForEventActive chooses between shown and hidden; ShowIcon refreshes the view and
 * starts the countdown. While the icon is enabled, a change of the hammer count refreshes it as
 * well, through a subscription whose handle is listening_, with 0 for none.
 */
#include "features/tile_breaker/views/tile_breaker_core_icon.h"

#include <string>

#include "features/tile_breaker/tile_breaker_manager.h"
#include "features/tile_breaker/views/tile_breaker_prefabs.h"
#include "features/tile_breaker/views/tile_breaker_views.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"

namespace Orvyn::Feature::TileBreaker {

void TileBreakerCoreIcon::OnEnable() {
    auto* manager = FindOne<TileBreakerManager>();
    // A handle still held means the listener is in place; a second one would refresh twice per
    // change, and the first handle would be lost.
    if (!manager || listening_) return;
    listening_ = manager->onHammerTokenCountChange.Add(gameObject(), [this](std::int32_t count) {
        SetHammerText(count);
        // The whole view follows the hammer count, so the found items and the cloche are brought
        // up to date along with the number.
        SetView();
    });
}

void TileBreakerCoreIcon::OnDisable() {
    if (auto* manager = FindOne<TileBreakerManager>(); manager && listening_)
        manager->onHammerTokenCountChange.Remove(listening_);
    // Cleared even when the manager is gone, or the next OnEnable would take the old handle for a
    // live subscription.
    listening_ = 0;
}

void TileBreakerCoreIcon::CheckForEventActive() {
    const auto* manager = FindOne<TileBreakerManager>();
    if (manager && manager->IsEventRunningRightNow() && !manager->IsEventCompleted())
        ShowIcon();
    else
        HideIcon();
}

void TileBreakerCoreIcon::ShowIcon() {
    SetView();
    gameObject()->SetActive(true);
    const auto* manager = FindOne<TileBreakerManager>();
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get(); clock && manager) {
        clock->SetEndTime(manager->GetCurrentEventEndDate(), nullptr);
        clock->StartTimer();
    }
}

void TileBreakerCoreIcon::HideIcon() { gameObject()->SetActive(false); }

void TileBreakerCoreIcon::SetView() {
    const auto* manager = FindOne<TileBreakerManager>();
    if (!manager) return;
    const TileBreakerBoardData* layout = manager->GetCurrentBoardData();
    // Nothing is found on a board not laid out yet.
    const std::int32_t found = manager->GetSavedBoardData() ? manager->ItemsFoundOnBoard() : 0;
    const std::int32_t total = layout ? static_cast<std::int32_t>(layout->itemIdList.size()) : 0;
    if (Engine::Text* text = _progressText.get()) text->SetText(std::to_string(found) + "/" + std::to_string(total));
    // 2 found of 4 fill the bar to 0.5; a total of 0 gives an empty bar instead of a division by
    // 0.
    if (UI::UIPerfectFill* fill = _progressFillBar.get())
        fill->Fill(total > 0 ? static_cast<float>(found) / static_cast<float>(total) : 0.0f);
    SetHammerText(manager->GetHammerCount());
    if (Engine::Image* cloche = _clocheImage.get()) {
        const TileBreakerGiftRewardDataSO* gifts = manager->CurrentGiftTable();
        const TileBreakerGiftRewardData* gift = gifts ? gifts->GetGiftRewardData(manager->GetCurrentBoardIndex()) : nullptr;
        cloche->SetColor(TileBreakerPrefabs::ClocheColour(gift ? gift->clocheType : ClocheType::None));
    }
}

void TileBreakerCoreIcon::SetHammerText(std::int32_t count) {
    if (Engine::Text* text = _hammerCountText.get()) text->SetText(std::to_string(count));
    if (Engine::GameObject* badge = _hammerBadge.get()) badge->SetActive(count > 0);
}

void TileBreakerCoreIcon::OnProgressBarClick() {
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    if (auto* views = FindOne<TileBreakerViews>()) views->ShowGamePlayView(nullptr);
}

}  // namespace Orvyn::Feature::TileBreaker
