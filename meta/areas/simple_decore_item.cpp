#include "meta/areas/simple_decore_item.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "meta/areas/area_seams.h"
#include "meta/areas/decor_placing.h"

namespace Orvyn::MetaGame {

void SimpleDecoreItem::LoadData(const std::shared_ptr<AreaPlayerData>& areaPlayerData, SaveAction saveDataAction) {
    _saveDataAction = std::move(saveDataAction);
    _isUnlocked = areaPlayerData && areaPlayerData->IsTaskCompleted(TaskId());
}

void SimpleDecoreItem::LoadItem() {
    if (!animatorPlayBehaviour) return;
    if (_isUnlocked) {
        animatorPlayBehaviour->SetTaskStatus(true);
        animatorPlayBehaviour->PlayOnAnimation();
        animatorPlayBehaviour->PlayIdelAnimation();
    } else {
        animatorPlayBehaviour->SetTaskStatus(false);
    }
}

void SimpleDecoreItem::StartDecore() {
    _isUnlocked = true;
    if (IAreaDecorManager* decorManager = AreaDecorManager()) decorManager->MarkTaskComplete(TaskId());
    if (_saveDataAction) _saveDataAction();
    StartPlacing(*this, animatorPlayBehaviour, Engine::BindTo(this, [this] {
        if (animatorPlayBehaviour) animatorPlayBehaviour->SetTaskStatus(true);
        if (auto* tasks = FindOne<IDecorTaskManager>()) tasks->UpdateCompleteTaskUI();
    }));
}

void SimpleDecoreItem::PlayRevealAnimation() {
    if (animatorPlayBehaviour) animatorPlayBehaviour->OnPlayAnimation();
}

void SimpleDecoreItem::PlayCompleteParticle() {
    if (animatorPlayBehaviour) animatorPlayBehaviour->PlayParticles();
}

float SimpleDecoreItem::GetAnimationTime() const {
    return animatorPlayBehaviour ? animatorPlayBehaviour->GetAnimationTime() : 0.0f;
}

float SimpleDecoreItem::GetParticleTime() const {
    return animatorPlayBehaviour ? animatorPlayBehaviour->GetParticleTime() : 0.0f;
}

void SimpleDecoreItem::HideItem() {
    if (!animatorPlayBehaviour) return;
    animatorPlayBehaviour->SetTaskStatus(false);
    animatorPlayBehaviour->PlayOffAnimation();
}

}  // namespace Orvyn::MetaGame
