/*
 * Draws one stored item as a picture with two ticks. SetView fills and shows the picture,
 * refreshes both ticks and then plays a short pop, while OnExitStorage hides all three images.
 * SetParent lets the same view move from slot to slot without being filled again.
 */
#include "economy/storage/storage_slot_item_view.h"

#include "board/grid/sprite_handler.h"
#include "board/items/base_item.h"
#include "board/items/data/base_item_data_so.h"
#include "economy/storage/game_storage_handler.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace Orvyn::CoreGame::StorageSystem {

namespace {

// The component and its object switch together, and an image that is not assigned is skipped.
void Show(const Engine::Ref<Engine::Image>& image, bool shown) {
    if (Engine::Image* picture = image.get()) {
        picture->SetEnabled(shown);
        picture->gameObject()->SetActive(shown);
    }
}

}  // namespace

void StorageSlotItemView::SetView(IStorageItem* item) {
    if (!item) return;
    if (Engine::Image* picture = imageItem.get()) {
        auto* sprites = FindOne<SpriteHandler>();
        picture->SetSprite(sprites ? sprites->GetItemSprite(item->ItemId()) : nullptr);
    }
    Show(imageItem, true);
    RefreshGreenTick(item);
    RefreshMaxTick(item);
    // The board's spawn pop keeps the rest scale of board items, so the picture pops by itself.
    if (Engine::Image* picture = imageItem.get()) {
        // Starts from zero so that the tween has a growth to show, up to full size in 0.2 seconds.
        picture->transform()->SetLocalScale(Engine::Vector3::zero());
        Engine::Tweens::Scale(picture->transform(), 1.0f, kAppearSeconds).SetTarget(picture->transform());
    }
}

void StorageSlotItemView::OnExitStorage() {
    Show(imageItem, false);
    Show(imageGreenTick, false);
    Show(imageMaxTick, false);
}

void StorageSlotItemView::RefreshGreenTick(const IStorageItem* item) {
    const auto* storage = FindOne<GameStorageHandler>();
    Show(imageGreenTick, item && storage && storage->CanGreenTickEnable(item));
}

// A null item, or one that is not a BaseItem, has no asset to ask, so the tick is hidden.
void StorageSlotItemView::RefreshMaxTick(IStorageItem* item) {
    const auto* board = dynamic_cast<const BaseItem*>(item);
    const BaseItemDataSO* asset = board ? board->BaseItemDataSO() : nullptr;
    Show(imageMaxTick, asset && asset->IsMaxLevel());
}

void StorageSlotItemView::SetParent(Engine::Transform* parent) {
    transform()->SetParent(parent, false);
    transform()->SetLocalPosition(Engine::Vector3::zero());
    transform()->SetLocalScale(Engine::Vector3::one());
}

// An inactive parent counts too, even when the picture itself is switched on.
bool StorageSlotItemView::IsViewActive() const {
    const Engine::Image* picture = imageItem.get();
    return picture && picture->enabled() && picture->gameObject()->activeInHierarchy();
}

}  // namespace Orvyn::CoreGame::StorageSystem
