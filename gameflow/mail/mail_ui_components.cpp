/*
 * Fills the parts of a mail's detail pane from the data of one slot. The Init overrides first
 * activate their object through the base, then cast the data to their own kind and keep a copy of
 * it. Null or data of another kind fails the cast and empties the part, so a component can be
 * initialised again for a different mail. The update part hands its rewards to a nested reward
 * part.
 */
#include "gameflow/mail/mail_ui_components.h"

#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "ui/reward_fx/i_sprite_handler.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

namespace {

// The item sprite table's sprite of the id; the sprite registry's when no table is in the scene.
Engine::Sprite* ItemSprite(const std::string& id) {
    // A table in the scene has the last word: when it has no sprite for the id, the registry is
    // not asked.
    if (auto* table = UI::FindSceneService<UI::ISpriteHandler>()) return table->GetItemSprite(id);
    return Engine::Sprites::Get(id).get();
}

}  // namespace

void ItemTextUiSet::SetView(const std::string& text, Engine::Sprite* sprite) {
    // Without a sprite the image keeps the picture it already has.
    if (Engine::Image* image = iconImage.get(); image && sprite) image->SetSprite(sprite);
    if (Engine::Text* label = countText.get()) label->SetText(text);
}

// Activating matters on reuse: the update part switches its nested reward part off when there are
// no rewards, and this brings it back.
void BaseMailUIComponent::Init(const MailComponentData*) { gameObject()->SetActive(true); }

std::string MailCurrencyRewardUiComponent::CountText(const Foundation::RewardData& reward) {
    return "x" + std::to_string(reward.quantity);
}

void MailCurrencyRewardUiComponent::Init(const MailComponentData* data) {
    BaseMailUIComponent::Init(data);
    // Lines of an earlier Init go first, or the new ones would be added below them. A reference
    // that no longer yields a line is skipped.
    for (const auto& line : _lines)
        if (ItemTextUiSet* old = line.get()) Engine::Destroy(old->gameObject());
    _lines.clear();
    const auto* rewards = dynamic_cast<const RewardItemMailComponentData*>(data);
    currencyMail = rewards ? std::optional(*rewards) : std::nullopt;
    if (!currencyMail) return;
    Engine::Transform* parent = itemParent.get() ? itemParent.get() : transform();
    for (const Foundation::RewardData& reward : currencyMail->rewardPlayerDatas) {
        auto* line = Engine::Instantiate<ItemTextUiSet>(itemTextUiSet, parent);
        // One template serves all lines, so the first failure ends the loop instead of logging
        // once per reward.
        if (!line) {
            Engine::Log::Error("MailBox: the reward line template makes no ItemTextUiSet");
            return;
        }
        line->SetView(CountText(reward), ItemSprite(reward.rewardId.stringId));
        _lines.emplace_back(line);
    }
}

void MailUpdateMessageUiComponent::Init(const MailComponentData* data) {
    BaseMailUIComponent::Init(data);
    const auto* update = dynamic_cast<const UpdateMailComponentData*>(data);
    updateMailComponentData = update ? std::optional(*update) : std::nullopt;
    // Cleared before the branch, so an update without rewards does not keep those of the previous
    // mail.
    currencyMailComponentData.reset();
    MailCurrencyRewardUiComponent* nested = mailCurrencyRewardUiComponent.get();
    if (update && update->HasReward()) {
        currencyMailComponentData = *update->CurrencyMailRewards;
        // The nested part reads this component's copy, not the caller's data, and makes its own
        // copy in turn.
        if (nested) nested->Init(&*currencyMailComponentData);
    } else if (nested) {
        nested->gameObject()->SetActive(false);
    }
    Engine::Text* message = updateMessageText.get();
    const bool hasMessage = update && !update->UpdateMessage.empty();
    if (message) {
        // An empty message hides the label's whole object. The text is read only when hasMessage
        // is true, which also means update is not null.
        message->gameObject()->SetActive(hasMessage);
        if (hasMessage) message->SetText(update->UpdateMessage);
    }
}

void MailOnlyTextUiComponent::Init(const MailComponentData* data) {
    BaseMailUIComponent::Init(data);
    const auto* text = dynamic_cast<const TextMailComponentData*>(data);
    onlyTextMailComponentData = text ? std::optional(*text) : std::nullopt;
    if (Engine::Text* description = descriptionText.get())
        description->SetText(text ? text->Description : std::string());
}

}  // namespace Orvyn::CoreGame
