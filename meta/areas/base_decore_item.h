#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/areas/area_player_data.h"

namespace Orvyn::MetaGame {

// One decor item of an area, placed by exactly one task: its component id is the task's id.
// An item is placed or not; it becomes placed from the area's progress or when its task is
// performed, and never goes back.
class BaseDecoreItem : public KestrunFramework::CustomBehaviour {
public:
    using SaveAction = std::function<void()>;

    // Takes the item's state from the area's progress (none: not placed) and keeps the save
    // callback.
    virtual void LoadData(const std::shared_ptr<AreaPlayerData>& areaPlayerData, SaveAction saveDataAction) = 0;
    // Shows the item as loaded.
    virtual void LoadItem() = 0;
    // Places the item now: its task has just been performed.
    virtual void StartDecore() = 0;
    virtual void PlayRevealAnimation() = 0;
    virtual void PlayCompleteParticle() = 0;
    // Seconds of the appearing animation.
    virtual float GetAnimationTime() const = 0;
    // Seconds of the particle effect.
    virtual float GetParticleTime() const = 0;
    virtual void HideItem() = 0;
    virtual bool IsItemDecore() const = 0;

    const std::string& TaskId() const { return id.stringId; }

    // The shadow of the decor to come, where it will stand: shown while the item's task is one
    // the player can do next and the item is not placed yet. May be none.
    Engine::Ref<Engine::GameObject> _placeholder;
    void ShowPlaceholder(bool next) {
        if (Engine::GameObject* shadow = _placeholder.get()) shadow->SetActive(next && !IsItemDecore());
    }
    bool IsPlaceholderShown() const { return _placeholder && _placeholder->activeSelf(); }
};

}  // namespace Orvyn::MetaGame
