/*
 * Drives the map screen's bottom bar: each button handler looks up the view or manager it needs at
 * the moment of the click and does without it when the scene has none. ShowView fills in the level
 * number and decides whether the area lock covers the areas button, and a download callback takes
 * the lock away later. The play button starts the merge board and then reports the click together
 * with the player's progress.
 */
#include "gameflow/home/bottom_bar_view.h"

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/time_handler.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/sound/click_sound.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::CoreGame {

namespace {

using Persistence::CurrencyConstants;

// Gives 0 when the scene has no level source, so the bar shows and analytics reports 0 rather than
// failing.
std::int32_t CurrentLevel(const KestrunFramework::CustomBehaviour& from) {
    auto* level = from.FindOne<Foundation::ICoreGameLevelSource>();
    return level ? level->CurrentCoreGameLevel() : 0;
}

}  // namespace

// The lock is hidden only when a sprite handler exists and says its pictures are downloaded. With
// no handler the lock stays on and nothing is registered to remove it.
void BottomBarView::ShowView() {
    if (Engine::Text* text = _levelNumberText.get()) text->SetText(Engine::Culture::FormatInteger(CurrentLevel(*this)));
    gameObject()->SetActive(true);
    auto* sprites = FindOne<IAreaSpriteHandler>();
    Engine::GameObject* lock = areaLockButton.get();
    if (sprites && sprites->IsSpritesDownloaded()) {
        if (lock) lock->SetActive(false);
        return;
    }
    if (lock) lock->SetActive(true);
    if (!sprites) return;
    // Showing the bar again during the download registers again; the handler only hides the lock,
    // so a repeated run changes nothing. BindTo ties the callback to this view, which may be gone
    // when the download ends.
    sprites->RegisterDownloadDoneAction(Engine::BindTo(this, &BottomBarView::OnAreaExploreSpriteDownload));
}

void BottomBarView::OnAreaExploreSpriteDownload() {
    if (Engine::GameObject* lock = areaLockButton.get()) lock->SetActive(false);
}

void BottomBarView::ActiveCollectionIcon() {
    if (Engine::GameObject* icon = collectionIcon.get()) icon->SetActive(true);
}

// The null action means nothing extra runs once the board is ready. StartMergeGamePlay finishes
// through callbacks, so the music, click sound and report below need not wait for the board.
void BottomBarView::OnPlayButtonClick() {
    if (auto* game = FindOne<IGameManagerFlow>())
        game->StartMergeGamePlay(nullptr);
    else
        Engine::Log::Warning("BottomBarView: no game manager; the merge board does not start");
    if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlayCoreBackgroundMusic();
    UI::PlayClickSound(*this);
    ReportPlayClick();
}

// Only a missing analytics handler stops the report. Other missing sources fall back to 0 for
// numbers and to an empty string for currency ranges, so the event still goes out with all its
// arguments.
void BottomBarView::ReportPlayClick() {
    auto* analytics = FindOne<IMiscellaneousAnalyticsHandler>();
    if (!analytics) return;
    auto* ranges = FindOne<IAnalyticsCurrencyRangeFinder>();
    auto range = [ranges](const char* currency) { return ranges ? ranges->GetRangeOfCurrency(currency) : std::string(); };
    auto* time = FindOne<Foundation::TimeHandler>();
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    analytics->PlayClick(time ? time->playerSessionCount.Value() : 0,
                         rewards ? rewards->GetRewardValue(CurrencyConstants::XP_LEVEL) : 0, CurrentLevel(*this),
                         range(CurrencyConstants::ENERGY), range(CurrencyConstants::COIN), range(CurrencyConstants::GEM),
                         range(CurrencyConstants::LEAF));
}

void BottomBarView::OnShopButtonClicked() {
    auto* shop = FindOne<IShopView>();
    if (shop) shop->ShowView();
    UI::PlayClickSound(*this);
    // The open event follows ShowView and carries kShopLocation, which tells this entry point from
    // the merge board's shop button.
    if (shop) shop->TriggerShopOpenEvent(kShopLocation);
}

void BottomBarView::OnDiscoveryButtonClicked() {
    UI::PlayClickSound(*this);
    if (auto* discovery = FindOne<IDiscoveryView>()) discovery->ShowView();
}

void BottomBarView::OnTaskButtonClicked() {
    if (auto* tasks = FindOne<ITodoTaskPopup>()) tasks->ShowView();
}

void BottomBarView::OnAreaButtonClicked() {
    auto* areas = FindOne<IAreasView>();
    auto* manager = FindOne<IAreaManager>();
    // The view opens on the current area; without an area manager it gets an empty id.
    if (areas) areas->ShowView(manager ? manager->CurrentAreaId() : std::string());
    UI::PlayClickSound(*this);
}

void BottomBarView::OnAreaLockButtonClicked() {
    auto* toasts = FindOne<UI::ToastMessageManager>();
    if (!toasts) {
        Engine::Log::Warning("BottomBarView: no toast manager for \"Downloading...\"");
        return;
    }
    const Engine::GameObject* lock = areaLockButton.get();
    // The toast appears at the lock button, or at the bar's own position when the lock reference
    // is empty.
    toasts->PlayCommonToastMessageAnimation(lock ? lock->transform()->position() : transform()->position(), kDownloadingTerm);
}

void BottomBarView::OnCollectionButtonClick() {
    if (auto* collection = FindOne<ICollectionView>()) collection->ShowView();
}

}  // namespace Orvyn::CoreGame
