#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::Events::FoodTruckEvent {

// The food truck event's analytics events, found in the scene library (the features' analytics
// handler answers it); while none is registered they are not sent.
class IFoodTruckAnalytics {
public:
    virtual ~IFoodTruckAnalytics() = default;
    virtual void Food_Truck_Eligible() = 0;
    // Whole hours and whole minutes (in total) left until the event ends.
    virtual void Food_Truck_Started(std::int32_t hours, std::int32_t minutes) = 0;
    virtual void Food_Truck_Race_Completed(std::int32_t race, std::int32_t rank) = 0;
    // "Time" when the window ran out, else "Bot".
    virtual void Food_Truck_Race_Lost(std::int32_t race, const std::string& lostBy) = 0;
};

}  // namespace Orvyn::Events::FoodTruckEvent
