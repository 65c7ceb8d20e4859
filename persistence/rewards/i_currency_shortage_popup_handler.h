#pragma once

#include <string>

namespace Orvyn::Persistence {

// What the reward store needs of the currency shortage offers: a spend that the balance
// could not cover is handed over by reward id (the handler decides which ids open an offer).
// A component of the scene library that implements this interface.
class ICurrencyShortagePopupHandler {
public:
    virtual ~ICurrencyShortagePopupHandler() = default;

    virtual void HandlePopup(const std::string& rewardName) = 0;
};

}  // namespace Orvyn::Persistence
