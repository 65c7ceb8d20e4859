/*
 * Takes one vault from dealt and closed to opened. Deal resets it for a new game, and OnClick
 * accepts the first valid press, tells the owning view and plays the reveal. Only Deal clears
 * isRevealed, so a vault opens at most once per deal.
 */
#include "features/dice_roll/views/dice_roll_vault_match_slot.h"

#include "engine/assets/sprites.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "features/dice_roll/views/dice_roll_vault_match_view.h"

namespace Orvyn::Feature::DiceRollEvent {

void DiceRollVaultMatchSlot::Deal(int group, int vault, const std::string& sprite) {
    groupId = group;
    vaultId = vault;
    isRevealed = false;
    if (Engine::Image* image = itemImage.get()) {
        if (auto picture = Engine::Sprites::Get(sprite)) image->SetSprite(picture.get());
        // Stops a tween still running on the picture before its full size is restored.
        Engine::Tweens::Kill(image->transform());
        image->transform()->SetLocalScale({1, 1, 1});
    }
    // Remembered for OnClick, which raises the order during the animation and puts this one back.
    if (Engine::Canvas* own = canvas.get()) defaultSortingOrder = own->sortingOrder();
    if (vaultDoor) vaultDoor->SetActive(true);
    SetSparkle(false);
}

void DiceRollVaultMatchSlot::SetInteractable(bool on) {
    if (button) button->SetInteractable(on);
}

void DiceRollVaultMatchSlot::SetSparkle(bool on) {
    if (particleGO) particleGO->SetActive(on);
}

void DiceRollVaultMatchSlot::OnClick() {
    // The group is -1 until the first deal, so an undealt vault ignores presses.
    if (isRevealed || groupId < 0) return;
    if (button && !button->interactable()) return;
    // Set before the view is told, so the view already finds this vault revealed and a further
    // press does nothing.
    isRevealed = true;
    if (DiceRollVaultMatchView* view = owner.get()) view->AddToVaultDiscevery(groupId, vaultId);
    // The door swings open over its neighbours and the picture pops out behind it.
    if (Engine::Canvas* own = canvas.get()) own->SetSortingOrder(canvasOrderForAnimation);
    if (Engine::Image* image = itemImage.get()) {
        Engine::Transform* picture = image->transform();
        picture->SetLocalScale({0, 0, 0});
        auto pop = Engine::Tweens::Sequence();
        // The picture waits for half of the door's 0.6 seconds and reaches its final size at 0.3 +
        // 0.3 + 0.1 = 0.7.
        pop.AppendInterval(0.3f);
        pop.Append(Engine::Tweens::Scale(picture, 1.1f, 0.3f));
        pop.Append(Engine::Tweens::Scale(picture, 1.0f, 0.1f));
    }
    if (vaultDoor) {
        Engine::Transform* door = vaultDoor->transform();
        Engine::Tweens::Scale(door, Engine::Vector3{0, 1, 1}, kDoorSeconds);
        // The slot may be gone before the door has finished, so the callback goes through a ref.
        Engine::Ref<DiceRollVaultMatchSlot> self(this);
        auto done = Engine::Tweens::Sequence();
        done.AppendInterval(kDoorSeconds);
        done.OnComplete([self] {
            DiceRollVaultMatchSlot* slot = self.get();
            if (!slot) return;
            if (Engine::Canvas* own = slot->canvas.get()) own->SetSortingOrder(slot->defaultSortingOrder);
            if (slot->vaultDoor) {
                slot->vaultDoor->SetActive(false);
                // Full width again while hidden, because Deal only switches the door on and does
                // not scale it.
                slot->vaultDoor->transform()->SetLocalScale({1, 1, 1});
            }
        });
    }
}

}  // namespace Orvyn::Feature::DiceRollEvent
