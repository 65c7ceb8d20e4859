#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Foundation {

// The payload of one publication on the task bus. The publisher makes it and every listener
// of that publication sees the same object; the bus keeps nothing. Listeners that need a
// richer payload test for it with dynamic_cast.
struct BaseTaskTriggerData {
    std::int32_t value = 1;

    BaseTaskTriggerData() = default;
    explicit BaseTaskTriggerData(std::int32_t amount) : value(amount) {}
    virtual ~BaseTaskTriggerData() = default;
};

// A merge on the main board. The cell is a board behaviour (the board's cells are engine
// behaviours, not library components); listeners that know the board's cell class cast the
// handle to it.
struct MergeItemTriggerData : BaseTaskTriggerData {
    Engine::Ref<Engine::Behaviour> mergeItemCell;
    std::string categoryId;
    std::string itemId;
    std::int32_t itemLevel = 0;
};

// A generator tapped for energy; value is the energy spent.
struct SpawnItemByEnergyTriggerData : BaseTaskTriggerData {
    Engine::Ref<Engine::Behaviour> energySpendCell;
};

// A served order. The order is held as the order system hands it over (its handle or
// pointer); listeners any_cast it to that type. animationStartPos is where reward flights
// start.
struct OrderServeTrigger : BaseTaskTriggerData {
    std::any order;
    Engine::Ref<Engine::Transform> animationStartPos;
};

// A bubble item bought open.
struct BubbleBurstTrigger : BaseTaskTriggerData {
    std::int32_t itemLevel = 0;
};

}  // namespace Orvyn::Foundation
