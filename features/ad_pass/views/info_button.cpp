/*
 * Keeps a copy of one reward and opens the information popup for its id on a click. SetButton
 * decides whether the button is shown, Show and Hide override that, and EnableButton changes only
 * whether it reacts.
 */
#include "features/ad_pass/views/info_button.h"

#include <string>

#include "board/guidance/i_info_popup_handler.h"
#include "engine/scene/game_object.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Feature::AdPass {

// A null reward clears the stored record and hides the button. If no reward data manager is found,
// nothing counts as a currency and the button is shown for any reward.
void InfoButton::SetButton(const Foundation::RewardData* reward, bool) {
    _reward = reward ? *reward : Foundation::RewardData{};
    const auto* rewards = FindOne<Persistence::RewardDataManager>();
    const bool currency = reward && rewards && rewards->IsItCurrencyOrEnergy(reward->rewardId.stringId);
    if (Engine::Button* button = _infoButton.get()) button->gameObject()->SetActive(reward && !currency);
}

void InfoButton::EnableButton(bool state) {
    if (Engine::Button* button = _infoButton.get()) button->SetInteractable(state);
}

void InfoButton::Show() {
    if (Engine::Button* button = _infoButton.get()) button->gameObject()->SetActive(true);
}

void InfoButton::Hide() {
    if (Engine::Button* button = _infoButton.get()) button->gameObject()->SetActive(false);
}

void InfoButton::OnInfoButtonClick() {
    const Engine::Button* button = _infoButton.get();
    const std::string& id = _reward.rewardId.stringId;
    // Other handlers forward here too, so a click is dropped while the button is hidden, itself or
    // through a parent, or when the id is empty or not a custom one.
    if (id.empty() || KestrunFramework::ComponentId::IsNotACustomId(_reward.rewardId) || !button ||
        !button->gameObject()->activeInHierarchy())
        return;
    if (auto* popup = FindOne<CoreGame::IInfoPopupHandler>()) popup->ShowPopup(id, kLocation);
}

}  // namespace Orvyn::Feature::AdPass
