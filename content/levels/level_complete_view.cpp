/*
 * Runs the level complete popup from showing to claim to hiding. ShowView fills in the level
 * number and rewards and raises the top bar; OnClaimReward plays the collect animation, whose end
 * action calls ClaimReward. That grants the level and asks for the hide, which waits in
 * HideWhenFlightsLanded until no gift flight is left. The claim button's active state doubles as
 * the mark that a claim has begun, and topBar_ holds what has to be restored on hiding.
 */
#include "content/levels/level_complete_view.h"

#include <string>

#include "board/input/item_mover_handler.h"
#include "contracts/neighbours/analytics_services.h"
#include "contracts/neighbours/board_services.h"
#include "contracts/neighbours/economy_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/sound/sound_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

namespace {

// The popup can stay up this much longer than the last landing, since the counter is only polled.
constexpr double kHideCheckSeconds = 0.1;

}  // namespace

ICoreLevelManager* LevelCompleteView::LevelManager() const { return FindOne<ICoreLevelManager>(); }

void LevelCompleteView::ShowView() {
    // Ends a drag in progress before the popup covers the board.
    if (auto* movers = FindOne<ItemMoverHandler>()) movers->ForceDropOnStartPosition();
    if (Engine::Button* claim = _claimButton.get()) {
        // OnClaimReward switches the button off, and its guard would turn down every claim of a
        // later show if it stayed off.
        claim->gameObject()->SetActive(true);
        claim->SetInteractable(true);
    }
    ICoreLevelManager* levels = LevelManager();
    if (Engine::LocalisationParams* text = _levelCompeleteText.get())
        text->SetParameterValue(kLevelParameter, std::to_string(levels ? levels->GetCurrentLevelNo() : 0));
    BaseLevelCompleteView::ShowView();
    // All counters start hidden; the collect animation turns on those that the currencies among
    // the rewards need.
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.clickable = false,
                               .counters = UI::TopBarCounters{false, false, false, false, false},
                               .showOnRestore = false});
    if (auto* sound = GetSoundHandler()) sound->PlaySound(UI::SoundType::Level_Complete);
    if (LevelCompleteRewardCollectAnimation* rewards = _levelCompleteRewardCollectAnimation.get())
        rewards->OnShow(levels ? levels->GetCurrentLevelRewardData() : std::vector<Foundation::RewardData>{});
}

void LevelCompleteView::OnClaimReward() {
    Engine::Button* claim = _claimButton.get();
    // One claim per show: the button is off from the first tap on.
    if (claim && !claim->gameObject()->activeSelf()) return;
    if (claim) {
        claim->SetInteractable(false);
        claim->gameObject()->SetActive(false);
    }
    ICoreLevelManager* levels = LevelManager();
    // Taken before the claim, which moves the manager on to the next level's rewards.
    const std::vector<Foundation::RewardData> rewards =
        levels ? levels->GetCurrentLevelRewardData() : std::vector<Foundation::RewardData>{};
    auto endAction = Engine::BindTo(this, [this] {
        // Starts the hide as well, which may still be waiting for flights when the tutorial below
        // is activated.
        ClaimReward();
        const auto* mode = FindOne<UI::IGameManagerPlayMode>();
        if (mode && mode->IsInCoreGame())
            if (auto* tutorials = FindOne<ITutorialManager>()) tutorials->ActiveTutorial(TutorialType::GiftBoxNonIntrusive);
    });
    if (LevelCompleteRewardCollectAnimation* animation = _levelCompleteRewardCollectAnimation.get())
        animation->PlayRewardCollectAnimation(rewards, endAction);
    else
        endAction();
    if (auto* sound = GetSoundHandler()) sound->PlaySound(UI::SoundType::ButtonClick);
}

void LevelCompleteView::ClaimReward() {
    ICoreLevelManager* levels = LevelManager();
    if (!levels) {
        Engine::Log::Error("LevelCompleteView: no level manager in the scene; the level reward is not claimed");
        HideView();
        return;
    }
    // Reported before ClaimLevel, so the number is that of the level just completed.
    if (auto* reports = FindOne<ILevelAnalyticsReports>()) reports->LevelCompleteRewardCollect(levels->GetCurrentLevelNo());
    // Asked before the claim: the claim moves to the next level's rewards.
    LevelCompleteRewardCollectAnimation* animation = _levelCompleteRewardCollectAnimation.get();
    const bool giftsWithoutFlight = animation && animation->HasCharacterRewardWithoutFlight();
    levels->ClaimLevel(1);
    // Gifts granted without a flight reach the gift stack through no landing: it shows the
    // queue as it now stands.
    if (giftsWithoutFlight)
        if (auto* giftView = FindOne<ICharacterGiftView>()) giftView->SetLatestGiftAccordingToData();
    HideView();
}

// Hides at once, without waiting for flights and without the daily deal check.
void LevelCompleteView::HideWithoutFx() {
    topBar_.Restore();
    if (LevelCompleteRewardCollectAnimation* animation = _levelCompleteRewardCollectAnimation.get()) animation->OnHide();
    BaseLevelCompleteView::HideWithoutFx();
}

void LevelCompleteView::HideView() {
    topBar_.Restore();
    // An inactive object has no running coroutine to wait in, so the base hide is called directly,
    // and neither the animation's OnHide nor the daily deal check runs on this path.
    if (!gameObject()->activeInHierarchy()) {
        BaseLevelCompleteView::HideView();
        return;
    }
    StartCoroutine(HideWhenFlightsLanded());
}

// Holds the popup open while gifts fly, because the flights move icons that belong to its widgets.
// OnHide comes after the wait, as it would hide widgets in mid-flight.
Engine::Routine LevelCompleteView::HideWhenFlightsLanded() {
    while (true) {
        // Fetched anew on each round, since the animation may be gone after a wait; the loop then
        // ends.
        LevelCompleteRewardCollectAnimation* animation = _levelCompleteRewardCollectAnimation.get();
        if (!animation || !animation->IsAnyAnimationRunning()) break;
        co_await Engine::WaitForSeconds(kHideCheckSeconds);
    }
    if (LevelCompleteRewardCollectAnimation* animation = _levelCompleteRewardCollectAnimation.get()) animation->OnHide();
    BaseLevelCompleteView::HideView();
    CheckDailyDealTutorial();
}

// Starts the daily deals chain only if a free deal is available and neither of its two tutorials
// has been completed; one completed step is enough to hold it back.
void LevelCompleteView::CheckDailyDealTutorial() {
    const auto* deals = FindOne<IDailyDealsDataHandler>();
    auto* tutorials = FindOne<ITutorialChain>();
    if (!deals || !tutorials || !deals->IsFreeDealAvailable()) return;
    const std::vector<TutorialType> chain{TutorialType::DailyDeals, TutorialType::ClickOnFreeItem};
    if (tutorials->IsAnyTutorialCompleted(chain)) return;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
    tutorials->ActiveTutorialList(chain);
}

}  // namespace Orvyn::CoreGame
