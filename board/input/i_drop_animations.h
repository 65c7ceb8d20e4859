#pragma once

#include <functional>

#include "board/items/base_item.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"

namespace Orvyn::CoreGame {

// The board animations the drop rules play. Every end action is called exactly once, when the
// animation is over. The rules find an implementer in the scene library and use the placeholder
// while there is none.
class IDropAnimations {
public:
    using EndAction = std::function<void()>;

    virtual ~IDropAnimations() = default;
    // The straight move of a dropped item from where it is to `endPosition`.
    virtual void PlayWrongDropAnimation(BaseItem* item, const Engine::Vector3& endPosition, EndAction onEnd) = 0;
    // The slide of an item between two places, both read anew every frame; without a start it
    // slides from where it stands.
    virtual void PlaySlideAnimation(BaseItem* item, Engine::Transform* start, Engine::Transform* end,
                                    EndAction onEnd) = 0;
    // The marker a dragged item shows over an equal item it could merge with.
    virtual void StopMergeableEffect() = 0;
};

// No animation: the item stands at its end at once and the end action runs.
class PlaceholderDropAnimations final : public IDropAnimations {
public:
    void PlayWrongDropAnimation(BaseItem* item, const Engine::Vector3& endPosition, EndAction onEnd) override {
        if (item) item->transform()->SetPosition(endPosition);
        if (onEnd) onEnd();
    }
    void PlaySlideAnimation(BaseItem* item, Engine::Transform*, Engine::Transform* end, EndAction onEnd) override {
        if (item && end) item->transform()->SetPosition(end->position());
        if (onEnd) onEnd();
    }
    void StopMergeableEffect() override {}
};

}  // namespace Orvyn::CoreGame
