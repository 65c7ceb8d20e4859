#pragma once

namespace Orvyn::Events::FoodTruckEvent {

// Makes the event's views once when the event initialises (the scene's food truck part answers
// it); without one the event runs with no views.
// The popups the manager hands a countdown to before they show.
enum class FoodTruckTimedPopup { Announcement, Participate, Race };

class IFoodTruckViews {
public:
    virtual ~IFoodTruckViews() = default;
    virtual void CreateViews() = 0;
    // Whether the popup is made: the views are made when first looked up, so a countdown or a
    // hide meant only to bring a made one up to date skips one not made, which gets what the
    // manager handed (FoodTruckEventHandler::OnPopupMade) as it is made.
    virtual bool IsMade(FoodTruckTimedPopup popup) const = 0;
};

}  // namespace Orvyn::Events::FoodTruckEvent
