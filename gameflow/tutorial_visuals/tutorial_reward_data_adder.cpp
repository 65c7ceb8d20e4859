/*
 * Shows a tutorial button with its own text, and on hiding it turns the price label back into a
 * number and grants that amount through the scene's RewardDataManager.
 */
#include "gameflow/tutorial_visuals/tutorial_reward_data_adder.h"

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "ui/reward_popup/scene_services.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::CoreGame {

void TutorialRewardDataAdder::ActiveTutorialButtonText() {
    if (Engine::GameObject* button = _tutorialButton.get()) button->SetActive(true);
    if (Engine::Text* text = _tutorialRewardText.get()) text->SetText(_rewardDisplayString);
}

// The button is hidden first, so it disappears even when nothing can be granted. Each call makes
// its own grant.
void TutorialRewardDataAdder::DeactiveTutorialButton() {
    if (Engine::GameObject* button = _tutorialButton.get()) button->SetActive(false);
    const Engine::Text* price = _originalRewardText.get();
    // The label's text is the source of the amount: "50" grants 50. A missing label or a text such
    // as "Free" gives no number and counts as 0.
    const std::optional<std::int32_t> shown = price ? Engine::Culture::ParseInt32(price->text()) : std::nullopt;
    if (!shown) Engine::Log::Warning("TutorialRewardDataAdder: the price text is not a whole number; granting 0");
    _rewardCost = shown.value_or(0);
    auto* rewards = UI::FindSceneService<Persistence::RewardDataManager>();
    if (!rewards) {
        Engine::Log::Warning("TutorialRewardDataAdder: no RewardDataManager; nothing granted");
        return;
    }
    rewards->AddRewardValue(_rewardId.stringId, _rewardCost, true, Persistence::CurrencyEarnType::FreeEarn, 0);
}

}  // namespace Orvyn::CoreGame
