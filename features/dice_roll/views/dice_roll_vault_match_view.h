#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "features/dice_roll/dice_roll_event_data_records.h"
#include "features/dice_roll/views/dice_roll_reward_view.h"
#include "features/dice_roll/views/dice_roll_vault_match_progress_bar.h"
#include "features/dice_roll/views/dice_roll_vault_match_slot.h"
#include "ui/views/base_view.h"

namespace Engine {
class RandomSource;
}

namespace Orvyn::Feature::DiceRollEvent {

// The vault match: a grid of closed vaults hides the pictures of a few prize groups, dealt in
// a new shuffle each game; the player opens them one by one and the first group with all its
// vaults open wins its prize times the run's multiplier, in notes. A bar per group lights a
// mark per vault of it opened. The saved mini-game stays until the win, so a game broken off
// starts afresh at the next visit.
class DiceRollVaultMatchView : public UI::BaseView {
public:
    std::vector<Engine::Ref<DiceRollVaultMatchSlot>> slots;
    std::vector<Engine::Ref<DiceRollVaultMatchProgressBar>> progressBars;
    Engine::Ref<DiceRollRewardView> rewardView;
    // The shuffle; the engine's generator when unset.
    Engine::RandomSource* random = nullptr;

    // The theme's groups, read once per view.
    void Init();
    void Init(const std::vector<DiceRollVaultMatchConfig>& groups);
    void Show(std::function<void(std::int32_t)> onComplete);
    using UI::BaseView::HideView;
    void HideView() override;
    void OnBack() override {}
    void AddToVaultDiscevery(int group, int vault);

    // ---- Read by the tests ----
    std::int32_t Notes() const { return notes_; }
    int Winner() const { return winner_; }
    // The cells dealt to a group in this game.
    std::vector<DiceRollVaultMatchSlot*> CellsOf(int group) const;
    int Groups() const { return static_cast<int>(configs_.size()); }

private:
    void OnGameComplete(int group);
    int CompletedGroup() const;
    Engine::Routine ShowRewardAfter(double seconds, std::int32_t prize);
    Engine::RandomSource& Random() const;

    std::vector<DiceRollVaultMatchConfig> configs_;
    // Group -> vault -> opened; sized by the cells each group was dealt.
    std::vector<std::vector<bool>> vaultDiscovery_;
    std::function<void(std::int32_t)> onComplete_;
    std::int32_t notes_ = 0;
    int winner_ = -1;
    bool built_ = false;
};

}  // namespace Orvyn::Feature::DiceRollEvent
