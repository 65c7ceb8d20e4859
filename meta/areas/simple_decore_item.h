#pragma once

#include "engine/core/ref.h"
#include "meta/animation/base_animator_play_behaviour.h"
#include "meta/areas/base_decore_item.h"

namespace Orvyn::MetaGame {

// A decor item with one look, animated by its behaviour.
class SimpleDecoreItem : public BaseDecoreItem {
public:
    Engine::Ref<Animation::BaseAnimatorPlayBehaviour> animatorPlayBehaviour;

    void LoadData(const std::shared_ptr<AreaPlayerData>& areaPlayerData, SaveAction saveDataAction) override;
    void LoadItem() override;
    // Records the task done and saves at once (the task's payment recorded it already, so the
    // record stays as it is); the task system hears when the placing animation has ended.
    void StartDecore() override;
    void PlayRevealAnimation() override;
    void PlayCompleteParticle() override;
    float GetAnimationTime() const override;
    float GetParticleTime() const override;
    void HideItem() override;
    bool IsItemDecore() const override { return _isUnlocked; }

private:
    bool _isUnlocked = false;
    SaveAction _saveDataAction;
};

}  // namespace Orvyn::MetaGame
