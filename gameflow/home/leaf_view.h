#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "gameflow/home/top_view_counter_element.h"

namespace Orvyn::CoreGame {

// The leaf counter of the top bar (the currency of area tasks). It has no plus button; the
// task view's leaf spend starts at startTransform.
class LeafView : public TopViewCounterElement {
public:
    Engine::Ref<Engine::Transform> startTransform;

    std::string ListenedRewardId() const override;
    void OnChangeValue(std::int32_t newValue) { CountTo(newValue); }
    // The world position of the amount text (of the element without one).
    Engine::Vector3 GetPosition() const;
};

}  // namespace Orvyn::CoreGame
