#pragma once

namespace Orvyn::CoreGame {

// The chef pass offer popup (the daily-task premium pass alone, for a player who owns the star
// pass's premium track); stamps "StarPassOfferPopup" when it shows. Opened by the popup
// rotation and by a premium task's purchase prompt.
class IDailyTaskChefPassOffer {
public:
    virtual ~IDailyTaskChefPassOffer() = default;
    virtual void ShowView() = 0;
};

}  // namespace Orvyn::CoreGame
