/*
 * Keeps the top bar's experience element in step with the player's points and level. Changes in
 * the reward store lead to the analytics report and the tutorial, while announcements from the
 * reward updater redraw the bar and the number. Awake draws the stored state once; OnEnable and
 * OnDisable add and remove the listeners as a pair. Each path takes its requirement from
 * RequiredXp, and SetXpPointFillBar alone turns points into a fill amount and an animator state.
 */
#include "ui/xp/xp_view.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/scene/game_object.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/levels/xp_data_handler.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/sound/sound_handler.h"
#include "ui/xp/experience_analytics.h"
#include "ui/xp/reputation_popup.h"
#include "ui/xp/ui_reward_updater.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::UI {

namespace {

using Persistence::CurrencyConstants;

// Combined with this in a SignalKey, so OnDisable can remove each listener OnEnable added by its
// own key.
enum ListenerTag : uintptr_t { kPointsStore = 1, kPointsShown = 2, kLevelShown = 3 };

// Both arguments are the same object seen through two types. Null in either, meaning no such view
// or one that is not a behaviour, counts as not active.
bool ActiveInScene(const void* view, const Engine::Behaviour* behaviour) {
    return view && behaviour && behaviour->gameObject()->activeInHierarchy();
}

}  // namespace

// Null without a library as well as without a store; Stored turns both into 0.
Persistence::RewardDataManager* XpView::Rewards() const {
    return ml() ? FindOne<Persistence::RewardDataManager>() : nullptr;
}

std::int32_t XpView::Stored(const char* rewardId) const {
    Persistence::RewardDataManager* rewards = Rewards();
    return rewards ? rewards->GetRewardValue(rewardId) : 0;
}

std::int32_t XpView::RequiredXp(std::int32_t level) const {
    auto* handler = ml() ? FindOne<Persistence::XpDataHandler>() : nullptr;
    const Persistence::XpLevelSO* table = handler ? handler->xpLevelSO.get() : nullptr;
    if (!table) {
        Engine::Log::Warning("XpView: no experience level table; the level cannot be completed");
        // The largest value keeps comparisons such as points >= requirement false for every
        // smaller number of points, so no report or tutorial is triggered.
        return std::numeric_limits<std::int32_t>::max();
    }
    return table->GetXpPoints(level);
}

float XpView::FillOf(std::int32_t points, std::int32_t requiredXp) {
    // Returns before the division, so a requirement of 0 never becomes a divisor. Otherwise 30 of
    // 40 gives 0.75, 55 of 40 is cut to 1 and negative points to 0.
    if (requiredXp <= 0) return 1.0f;
    return std::clamp(static_cast<float>(points) / static_cast<float>(requiredXp), 0.0f, 1.0f);
}

void XpView::Awake() { Init(); }

void XpView::OnEnable() {
    if (Persistence::RewardDataManager* rewards = Rewards()) {
        rewards->RegisterOnRewardItemChange(
            CurrencyConstants::XP_POINT, this,
            [this](std::int32_t oldValue, std::int32_t newValue) { OnXpPointPlayerDataChange(oldValue, newValue); },
            Engine::SignalKey{this, kPointsStore});
    }
    if (auto* updater = ml() ? FindOne<UIRewardUpdater>() : nullptr) {
        updater->RegisterOnRewardChangeAction(
            CurrencyConstants::XP_POINT, this, [this](std::int32_t points) { OnXpPointChange(points); },
            Engine::SignalKey{this, kPointsShown});
        updater->RegisterOnRewardChangeAction(
            CurrencyConstants::XP_LEVEL, this, [this](std::int32_t level) { OnXpLevelChange(level); },
            Engine::SignalKey{this, kLevelShown});
    }
    // The flag survives a disable, so a bar that was full asks for its looping state again without
    // waiting for the next change of points.
    if (isAnimationRunning) PlayState(animationID);
}

void XpView::OnDisable() {
    // Scenes tear down in any order.
    if (!ml()) return;
    if (Persistence::RewardDataManager* rewards = Rewards())
        rewards->DeregisterOnRewardItemChange(CurrencyConstants::XP_POINT, Engine::SignalKey{this, kPointsStore});
    if (auto* updater = FindOne<UIRewardUpdater>()) {
        updater->DeregisterOnRewardChangeAction(CurrencyConstants::XP_POINT, Engine::SignalKey{this, kPointsShown});
        updater->DeregisterOnRewardChangeAction(CurrencyConstants::XP_LEVEL, Engine::SignalKey{this, kLevelShown});
    }
}

void XpView::Init() {
    SetLevelText();
    const std::int32_t level = Stored(CurrencyConstants::XP_LEVEL);
    SetXpPointFillBar(RequiredXp(level), Stored(CurrencyConstants::XP_POINT));
}

void XpView::SetLevelText() {
    if (Engine::Text* text = _xpLevelNumberText.get())
        text->SetText(Engine::Culture::FormatInteger(Stored(CurrencyConstants::XP_LEVEL)));
}

// Draws the announced points, not the stored ones, but measures them against the requirement of
// the stored level.
void XpView::OnXpPointChange(std::int32_t newValue) {
    SetXpPointFillBar(RequiredXp(Stored(CurrencyConstants::XP_LEVEL)), newValue);
}

// The announced level is ignored: the text comes from the store. The fill is not touched here,
// although a new level may have another requirement; OnXpLevelUpdate redraws both.
void XpView::OnXpLevelChange(std::int32_t /*newValue*/) { SetLevelText(); }

// Called by the popup after a collect, to measure the stored points against the requirement of the
// level now stored.
void XpView::OnXpLevelUpdate() {
    OnXpPointChange(Stored(CurrencyConstants::XP_POINT));
    SetLevelText();
}

void XpView::OnXpPointPlayerDataChange(std::int32_t oldValue, std::int32_t newValue) {
    // Level and requirement are read once, so the report and the tutorial check judge the change
    // by the same numbers.
    const std::int32_t level = Stored(CurrencyConstants::XP_LEVEL);
    const std::int32_t requiredXp = RequiredXp(level);
    CheckForAnalyticsEvent(oldValue, newValue, level, requiredXp);
    CheckForStartTutorial(newValue, requiredXp);
}

void XpView::CheckForAnalyticsEvent(std::int32_t oldValue, std::int32_t newValue, std::int32_t currentXpLevel,
                                    std::int32_t requiredXp) {
    if (!ExperienceAnalytics::CompletesLevel(oldValue, newValue, requiredXp)) return;
    const ExperienceAnalytics report = ExperienceAnalytics::Of(*this);
    if (report.handler) report.handler->ChefHat_Reward_Collect(report.coreLevel, currentXpLevel, report.dayCount);
}

void XpView::SetXpPointFillBar(std::int32_t requiredXp, std::int32_t currentXpPoint) {
    Engine::Image* fill = _xpFillImage.get();
    // With a requirement of 40, 50 points fill the bar and skip the reset; 30 points reset the
    // animator and fill to 0.75; 40 points reset, fill to 1 and then go on to the full state
    // below.
    if (currentXpPoint > requiredXp) {
        if (fill) fill->SetFillAmount(1.0f);
    } else {
        isAnimationRunning = false;
        PlayState(resetAnimationID);
        if (fill) fill->SetFillAmount(FillOf(currentXpPoint, requiredXp));
    }
    // At exactly the requirement both states are asked for, the full one last.
    if (currentXpPoint >= requiredXp) {
        // A state already playing is not restarted, so further points above the requirement leave
        // the loop undisturbed.
        PlayState(animationID);
        isAnimationRunning = true;
    }
}

void XpView::CheckForStartTutorial(std::int32_t newValue, std::int32_t requiredXp) {
    if (newValue < requiredXp) return;
    auto* tutorial = FindOne<ITutorialManagerProgress>();
    if (!tutorial) {
        Engine::Log::Warning("XpView: no tutorial manager; the experience tutorial does not start");
        return;
    }
    // The old value plays no part here, so each change that ends at or above the requirement gets
    // this far; a completed tutorial is what stops it.
    if (tutorial->IsTutorialCompleted(kXpTutorial)) return;

    auto* puzzleMaster = FindOne<IPuzzleMasterMainView>();
    auto* rankView = FindOne<ILeaderBoardRankView>();
    // The marker interfaces do not derive from Behaviour, so the game object is reached through a
    // cast across to it. A view that was not found stays null through the cast and counts as
    // closed.
    const bool fullViewOpen = ActiveInScene(puzzleMaster, dynamic_cast<const Engine::Behaviour*>(puzzleMaster)) ||
                              ActiveInScene(rankView, dynamic_cast<const Engine::Behaviour*>(rankView));
    // Looked up again when the action runs: the queue may run it much later.
    auto start = [] {
        // The lambda captures nothing, so a queued action holds no pointer to this view. Each
        // lookup is tested separately: a missing analytics handler does not keep the tutorial from
        // starting.
        if (auto* sdk = FindOneInLibrary<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
        if (auto* manager = FindOneInLibrary<ITutorialManagerProgress>()) manager->ActiveTutorial(kXpTutorial);
    };
    if (fullViewOpen) {
        auto* queue = FindOne<IAutoPopupImmediateQueue>();
        auto* popup = FindOne<ReputationPopup>();
        if (!queue || !popup) {
            Engine::Log::Warning("XpView: no popup queue or level-up popup; the experience tutorial waits");
            return;
        }
        // The popup is the view handed to the queue, but the opening action is start, which
        // activates the tutorial and does not call ShowView itself.
        queue->AddImmediateNextInAutoPopupList(popup, start);
        return;
    }
    start();
}

void XpView::SetInteractable(bool state) {
    if (Engine::GraphicRaycaster* raycaster = _graphicRaycaster.get()) raycaster->SetEnabled(state);
}

void XpView::OnClick() { OpenPopup(true); }

// Differs from OnClick only in leaving out the SDK call; CheckForStartTutorial makes that call
// itself, with true, when it starts the tutorial.
void XpView::OnTutorialClick() { OpenPopup(false); }

void XpView::OpenPopup(bool countOpening) {
    // Reported for both kinds of tap, and before the popup lookup, so the click is passed on even
    // when there is no popup to open.
    if (auto* clicks = FindOne<IButtonClickAnalytics>()) clicks->OnButtonClick(ButtonName::Reputation);
    if (countOpening) {
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    }
    // ShowView reads the store again, so the popup does not depend on what the bar currently
    // displays.
    if (auto* popup = FindOne<ReputationPopup>())
        popup->ShowView();
    else
        Engine::Log::Warning("XpView: no level-up popup to open");
    if (auto* sound = FindOne<SoundHandler>()) sound->PlaySound(SoundType::ButtonClick);
}

}  // namespace Orvyn::UI
