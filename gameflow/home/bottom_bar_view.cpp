#include "gameflow/home/bottom_bar_view.h"

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/time_handler.h"
#include "gameflow/home/home_lookups.h"
#include "contracts/neighbours/home_neighbours.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::CoreGame {

namespace {

using Persistence::CurrencyConstants;

std::int32_t CurrentLevel(const KestrunFramework::CustomBehaviour& from) {
    auto* level = Find<Foundation::ICoreGameLevelSource>(from);
    return level ? level->CurrentCoreGameLevel() : 0;
}

}  // namespace

void BottomBarView::ShowView() {
    if (Engine::Text* text = _levelNumberText.get()) text->SetText(Engine::Culture::FormatInteger(CurrentLevel(*this)));
    gameObject()->SetActive(true);
    auto* sprites = Find<IAreaSpriteHandler>(*this);
    Engine::GameObject* lock = areaLockButton.get();
    if (sprites && sprites->IsSpritesDownloaded()) {
        if (lock) lock->SetActive(false);
        return;
    }
    if (lock) lock->SetActive(true);
    if (!sprites) return;
    sprites->RegisterDownloadDoneAction(Engine::BindTo(this, &BottomBarView::OnAreaExploreSpriteDownload));
}

void BottomBarView::OnAreaExploreSpriteDownload() {
    if (Engine::GameObject* lock = areaLockButton.get()) lock->SetActive(false);
}

void BottomBarView::ActiveCollectionIcon() {
    if (Engine::GameObject* icon = collectionIcon.get()) icon->SetActive(true);
}

void BottomBarView::OnPlayButtonClick() {
    if (auto* game = Find<IGameManagerFlow>(*this))
        game->StartMergeGamePlay(nullptr);
    else
        Engine::Log::Warning("BottomBarView: no game manager; the merge board does not start");
    if (auto* sound = Find<UI::SoundHandler>(*this)) sound->PlayCoreBackgroundMusic();
    PlayClickSound(*this);
    ReportPlayClick();
}

void BottomBarView::ReportPlayClick() {
    auto* analytics = Find<IMiscellaneousAnalyticsHandler>(*this);
    if (!analytics) return;
    auto* ranges = Find<IAnalyticsCurrencyRangeFinder>(*this);
    auto range = [ranges](const char* currency) { return ranges ? ranges->GetRangeOfCurrency(currency) : std::string(); };
    auto* time = Find<Foundation::TimeHandler>(*this);
    auto* rewards = Find<Persistence::RewardDataManager>(*this);
    analytics->PlayClick(time ? time->playerSessionCount.Value() : 0,
                         rewards ? rewards->GetRewardValue(CurrencyConstants::XP_LEVEL) : 0, CurrentLevel(*this),
                         range(CurrencyConstants::ENERGY), range(CurrencyConstants::COIN), range(CurrencyConstants::GEM),
                         range(CurrencyConstants::LEAF));
}

void BottomBarView::OnShopButtonClicked() {
    auto* shop = Find<IShopView>(*this);
    if (shop) shop->ShowView();
    PlayClickSound(*this);
    if (shop) shop->TriggerShopOpenEvent(kShopLocation);
}

void BottomBarView::OnDiscoveryButtonClicked() {
    PlayClickSound(*this);
    if (auto* discovery = Find<IDiscoveryView>(*this)) discovery->ShowView();
}

void BottomBarView::OnTaskButtonClicked() {
    if (auto* tasks = Find<ITodoTaskPopup>(*this)) tasks->ShowView();
}

void BottomBarView::OnAreaButtonClicked() {
    auto* areas = Find<IAreasView>(*this);
    auto* manager = Find<IAreaManager>(*this);
    if (areas) areas->ShowView(manager ? manager->CurrentAreaId() : std::string());
    PlayClickSound(*this);
}

void BottomBarView::OnAreaLockButtonClicked() {
    auto* toasts = Find<UI::ToastMessageManager>(*this);
    if (!toasts) {
        Engine::Log::Warning("BottomBarView: no toast manager for \"Downloading...\"");
        return;
    }
    const Engine::GameObject* lock = areaLockButton.get();
    toasts->PlayCommonToastMessageAnimation(lock ? lock->transform()->position() : transform()->position(), kDownloadingTerm);
}

void BottomBarView::OnCollectionButtonClick() {
    if (auto* collection = Find<ICollectionView>(*this)) collection->ShowView();
}

}  // namespace Orvyn::CoreGame
