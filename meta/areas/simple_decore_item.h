#pragma once

#include "engine/core/ref.h"
#include "meta/animation/base_animator_play_behaviour.h"
#include "meta/areas/base_decore_item.h"

namespace Orvyn::MetaGame {

// A decor item with one look, animated by its behaviour.
class SimpleDecoreItem : public BaseDecoreItem {
public:
    Engine::Ref<Animation::BaseAnimatorPlayBehaviour> animatorPlayBehaviour;

    // Keeps no save callback: the item has nothing of its own to save, its placing is recorded
    // by the task system.
    void LoadData(const std::shared_ptr<AreaPlayerData>& areaPlayerData, SaveAction saveDataAction) override;
    void LoadItem() override;
    // Confirms the decor at once (the task system pays, records and saves the task and the
    // decor); the task system hears again when the placing animation has ended.
    void StartDecore() override;
    void PlayRevealAnimation() override;
    void PlayCompleteParticle() override;
    float GetAnimationTime() const override;
    float GetParticleTime() const override;
    void HideItem() override;
    bool IsItemDecore() const override { return _isUnlocked; }

private:
    bool _isUnlocked = false;
};

}  // namespace Orvyn::MetaGame
