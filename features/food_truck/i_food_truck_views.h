#pragma once

namespace Orvyn::Events::FoodTruckEvent {

// Makes the event's views once when the event initialises (the scene's food truck part answers
// it); without one the event runs with no views.
class IFoodTruckViews {
public:
    virtual ~IFoodTruckViews() = default;
    virtual void CreateViews() = 0;
};

}  // namespace Orvyn::Events::FoodTruckEvent
