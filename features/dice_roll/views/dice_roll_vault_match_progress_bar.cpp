/*
 * Fills the bar of a vault match group and lights its marks in order. Init sets pictures, amount
 * and the number of marks but does not dim them; ResetBar does that and returns the index to the
 * first mark. LightNext then moves the index on by one per call, and Celebrate enlarges the bar
 * until the next ResetBar.
 */
#include "features/dice_roll/views/dice_roll_vault_match_progress_bar.h"

#include <algorithm>
#include <string>

#include "engine/assets/sprites.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Orvyn::Feature::DiceRollEvent {

void DiceRollVaultMatchProgressBar::Init(const DiceRollVaultMatchConfig& config, const std::string& rewardSprite) {
    if (Engine::Image* image = rewardImage.get())
        if (auto sprite = Engine::Sprites::Get(rewardSprite)) image->SetSprite(sprite.get());
    if (rewardCountText) rewardCountText->SetText(std::to_string(config.reward.quantity));
    if (highlightBorderGo) highlightBorderGo->SetActive(config.canHightlight);
    if (highlightBg) highlightBg->SetActive(false);
    // Held between 0 and the slots there are: 5 vaults with 3 slots show 3 marks, and -1 shows
    // none.
    const std::size_t marks = std::min(slots.size(), static_cast<std::size_t>(std::max(0, config.numberOfVaults)));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        DiceRollVaultMatchProgressSlot* mark = slots[i].get();
        if (!mark) continue;
        mark->gameObject()->SetActive(i < marks);
        if (i >= marks) continue;
        if (Engine::Image* image = mark->rewardImage.get())
            if (auto sprite = Engine::Sprites::Get(config.itemSprite)) image->SetSprite(sprite.get());
        if (mark->highlightBorderGo) mark->highlightBorderGo->SetActive(config.canHightlight);
    }
}

void DiceRollVaultMatchProgressBar::ResetBar() {
    vaultIndex = 0;
    if (highlightBg) highlightBg->SetActive(false);
    // Celebrate's tween may still be waiting or growing; left alive, it would scale the bar up
    // again after the reset.
    Engine::Tweens::Kill(transform());
    transform()->SetLocalScale({1, 1, 1});
    for (const auto& mark : slots)
        if (mark) mark->SetLit(false);
}

void DiceRollVaultMatchProgressBar::LightNext() {
    if (vaultIndex < static_cast<int>(slots.size()))
        if (DiceRollVaultMatchProgressSlot* mark = slots[static_cast<std::size_t>(vaultIndex)].get()) mark->SetLit(true);
    // Moves on even when the slot is empty or the marks have run out, so VaultIndex can be higher
    // than LitMarks.
    ++vaultIndex;
}

void DiceRollVaultMatchProgressBar::Celebrate() {
    if (highlightBg) highlightBg->SetActive(true);
    Engine::Tweens::Scale(transform(), 1.25f, 0.8f).SetDelay(0.2f);
}

int DiceRollVaultMatchProgressBar::LitMarks() const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& mark) { return mark && mark->IsLit(); }));
}

}  // namespace Orvyn::Feature::DiceRollEvent
