#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/dice_roll/dice_roll_event_data_records.h"
#include "features/dice_roll/views/dice_roll_vault_match_progress_slot.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::DiceRollEvent {

// A vault match group's bar: its prize and a mark per vault of the group, one lit per vault
// opened.
class DiceRollVaultMatchProgressBar : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::Text> rewardCountText;
    Engine::Ref<Engine::GameObject> highlightBorderGo;
    Engine::Ref<Engine::GameObject> highlightBg;
    std::vector<Engine::Ref<DiceRollVaultMatchProgressSlot>> slots;

    // The prize's icon (the event's sprite of its reward id), its amount and the group's marks.
    void Init(const DiceRollVaultMatchConfig& config, const std::string& rewardSprite);
    // Every mark dim, at rest.
    void ResetBar();
    // The next mark of the group lit.
    void LightNext();
    // The group won.
    void Celebrate();

    int VaultIndex() const { return vaultIndex; }
    int LitMarks() const;

private:
    int vaultIndex = 0;
};

}  // namespace Orvyn::Feature::DiceRollEvent
