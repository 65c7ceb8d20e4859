#include "economy/storage/slot_purchase_view.h"

#include <string>

#include "economy/storage/game_storage_handler.h"
#include "engine/scene/game_object.h"
#include "ui/reward_fx/i_sprite_handler.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame::StorageSystem {

void SlotPurchaseView::UpdatePriceText(std::int32_t price) {
    if (Engine::Text* text = priceText.get()) text->SetText(std::to_string(price));
    Engine::Image* icon = priceIcon.get();
    auto* storage = icon ? FindOne<GameStorageHandler>() : nullptr;
    const auto cost = storage ? storage->NextSingleSlotCost() : std::nullopt;
    if (!cost) return;
    if (auto* sprites = FindOne<UI::ISpriteHandler>()) icon->SetSprite(sprites->GetItemSprite(cost->rewardId.stringId));
}

void SlotPurchaseView::ShowButton() { gameObject()->SetActive(true); }

void SlotPurchaseView::HideButton() { gameObject()->SetActive(false); }

void SlotPurchaseView::OnPurchaseSlot() {
    if (auto* storage = FindOne<GameStorageHandler>()) storage->AddSingleSlot();
    if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::ButtonClick);
}

}  // namespace Orvyn::CoreGame::StorageSystem
