/*
 * Registers the event's data type with the engine's data assets.
 */
#include "features/food_truck/food_truck_event_so.h"

#include "engine/assets/data_assets.h"

namespace Orvyn::Events::FoodTruckEvent {

void FoodTruckEventSO::RegisterType() { Engine::DataAssets::Register<FoodTruckEventSO>(); }

}  // namespace Orvyn::Events::FoodTruckEvent
