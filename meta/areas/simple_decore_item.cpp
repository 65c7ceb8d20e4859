/*
 * Keeps one unlocked flag and passes playback to a single behaviour; without one, playback calls
 * do nothing and both times are 0. LoadData takes the flag from the task record and LoadItem shows
 * it, so they run in that order, while StartDecore sets the flag itself.
 */
#include "meta/areas/simple_decore_item.h"

#include "engine/core/bind_to.h"
#include "meta/areas/area_seams.h"
#include "meta/areas/decor_placing.h"

namespace Orvyn::MetaGame {

void SimpleDecoreItem::LoadData(const std::shared_ptr<AreaPlayerData>& areaPlayerData, SaveAction) {
    _isUnlocked = areaPlayerData && areaPlayerData->IsTaskCompleted(TaskId());
}

void SimpleDecoreItem::LoadItem() {
    if (!animatorPlayBehaviour) return;
    if (_isUnlocked) {
        animatorPlayBehaviour->SetTaskStatus(true);
        animatorPlayBehaviour->PlayOnAnimation();
        animatorPlayBehaviour->PlayIdelAnimation();
    } else {
        // A locked item only gets its status cleared; no off animation is played.
        animatorPlayBehaviour->SetTaskStatus(false);
    }
}

void SimpleDecoreItem::StartDecore() {
    // Set before the task is confirmed, so IsItemDecore already answers true during that call.
    _isUnlocked = true;
    // An item without options is confirmed as it starts (the task system pays and records
    // it); the placing ends at once where it cannot play.
    if (auto* tasks = FindOne<IDecorTaskManager>()) tasks->ConfirmDecor(TaskId());
    StartPlacing(*this, animatorPlayBehaviour, Engine::BindTo(this, [this] {
        // Checked again because the reference may have become empty by the time the placing ends.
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

// Leaves the unlocked flag set, so LoadItem can bring the item back.
void SimpleDecoreItem::HideItem() {
    if (!animatorPlayBehaviour) return;
    animatorPlayBehaviour->SetTaskStatus(false);
    animatorPlayBehaviour->PlayOffAnimation();
}

}  // namespace Orvyn::MetaGame
