/*
 * Fills the level-up popup from the reward store and the level table, and carries out the collect.
 * Showing and collecting both go through Init, which rebuilds the reward widgets, the texts, the
 * bar and the button from stored values, so nothing is carried over from the level before. The
 * level read there stays in currentXpLevel, which the analytics reports use. A collect hands the
 * level-up to the experience handler, then refreshes this popup and the top bar.
 */
#include "ui/xp/reputation_popup.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/scene/game_object.h"
#include "persistence/levels/xp_data_handler.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/bars/i_reward_item_view.h"
#include "ui/sound/sound_handler.h"
#include "ui/xp/experience_analytics.h"
#include "ui/xp/xp_neighbours.h"
#include "ui/xp/xp_view.h"

namespace Orvyn::UI {

namespace {

using Persistence::CurrencyConstants;

// Null when either the handler or its table is missing. Callers cope with it: no rewards are
// shown, and the requirement becomes unreachable.
const Persistence::XpLevelSO* LevelTable(const ReputationPopup& popup) {
    auto* handler = popup.FindOne<Persistence::XpDataHandler>();
    return handler ? handler->xpLevelSO.get() : nullptr;
}

}  // namespace

void ReputationPopup::ShowView() {
    // Must come before the report below, which sends the currentXpLevel that Init reads from the
    // store.
    Init();
    BaseView::ShowView();
    const ExperienceAnalytics report = ExperienceAnalytics::Of(*this);
    if (report.handler) report.handler->ChefHat_Popup_Open(report.coreLevel, currentXpLevel);
}

void ReputationPopup::Init() {
    // SetRewardImages only switches widgets on. Without this step, going from a level with three
    // rewards to one with two would leave the third widget showing the old reward.
    DisableRewardImages();
    SetRewardImages();
    SetLevelText();
    SetReputationPopupValues();
}

void ReputationPopup::DisableRewardImages() {
    for (const auto& reward : _rewards)
        if (Engine::Behaviour* view = reward.get()) view->gameObject()->SetActive(false);
}

void ReputationPopup::SetRewardImages() {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    const Persistence::XpLevelSO* table = LevelTable(*this);
    if (!rewards || !table) {
        Engine::Log::Warning("ReputationPopup: no reward store or level table; no rewards shown");
        return;
    }
    const auto& levelRewards = table->GetRewardIds(rewards->GetRewardValue(CurrencyConstants::XP_LEVEL));
    if (levelRewards.size() > _rewards.size())
        Engine::Log::Warning("ReputationPopup: the level has " + std::to_string(levelRewards.size()) +
                             " rewards but the popup shows " + std::to_string(_rewards.size()));
    // Bounds both lists: five rewards and three widgets show the first three, two rewards and
    // three widgets leave the last one hidden.
    const std::size_t shown = std::min(levelRewards.size(), _rewards.size());
    for (std::size_t i = 0; i < shown; ++i) {
        Engine::Behaviour* view = _rewards[i].get();
        auto* item = dynamic_cast<IRewardItemView*>(view);
        // Also taken for an empty reference, since the cast of null gives null. The reward at this
        // index is then not shown; it does not move on to the next widget.
        if (!item) continue;
        view->gameObject()->SetActive(true);
        item->Init(levelRewards[i]);
    }
}

void ReputationPopup::SetLevelText() {
    // Runs with each Init, so the effect plays on opening and again after each collect.
    if (Engine::ParticleSystem* effect = _levelUpEffect.get()) effect->Play();
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    // Under "Level Up!" the player reads the level the collect reaches, not the one they are
    // leaving (which the top bar's star already shows).
    const std::int32_t stored = rewards ? rewards->GetRewardValue(CurrencyConstants::XP_LEVEL) : 0;
    if (Engine::Text* text = _levelNumber.get()) text->SetText(Engine::Culture::FormatInteger(stored + 1));
}

void ReputationPopup::SetReputationPopupValues() {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    currentXpLevel = rewards ? rewards->GetRewardValue(CurrencyConstants::XP_LEVEL) : 0;
    currentXp = rewards ? rewards->GetRewardValue(CurrencyConstants::XP_POINT) : 0;
    const Persistence::XpLevelSO* table = LevelTable(*this);
    // Without a table the level cannot be completed, as the bar shows it.
    requiredXp = table ? table->GetXpPoints(currentXpLevel) : std::numeric_limits<std::int32_t>::max();
    // Reaching the requirement exactly is enough: 40 of 40 enables the button, 39 does not.
    if (Engine::Button* collect = _collectButton.get()) collect->SetInteractable(currentXp >= requiredXp);
    if (UIPerfectFill* fill = _xpProgressImage.get()) {
        fill->CheckForReference();
        // For a requirement of 40, 30 points give 0.75 and 55 give 1. With 0 points and a
        // requirement of 0 the first test fails, and FillOf returns 1 without dividing.
        fill->Fill(currentXp > requiredXp ? 1.0f : XpView::FillOf(currentXp, requiredXp));
    }
    if (Engine::Text* text = _xpPogressText.get())
        text->SetText(Engine::Culture::FormatInteger(std::min(currentXp, requiredXp)) + "/" +
                      Engine::Culture::FormatInteger(requiredXp));
}

void ReputationPopup::OnCollectButtonClick() {
    // Reported before the level-up, so it names the level being collected.
    const ExperienceAnalytics report = ExperienceAnalytics::Of(*this);
    if (report.handler) report.handler->ChefHatReward_Collect(report.coreLevel, currentXpLevel, report.dayCount);
    // Has to precede Init and the bar's update, as both read the stored level and points again.
    if (auto* handler = FindOne<Persistence::XpDataHandler>())
        handler->LevelUp();
    else
        Engine::Log::Warning("ReputationPopup: no experience handler; nothing to collect");
    if (auto* sound = FindOne<SoundHandler>()) sound->PlaySound(SoundType::ButtonClick);
    // Replaces currentXpLevel and the requirement, so the button stays enabled only if the points
    // now stored also reach the new level's requirement.
    Init();
    if (auto* bar = FindOne<XpView>()) bar->OnXpLevelUpdate();
}

Engine::Transform* ReputationPopup::RewardImageTransform() {
    for (const auto& reward : _rewards)
        if (Engine::Behaviour* view = reward.get(); view && view->gameObject()->activeSelf()) return view->transform();
    // Reached when no widget is active, for instance at a level without rewards.
    return transform();
}

}  // namespace Orvyn::UI
