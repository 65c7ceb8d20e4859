#pragma once

#include "contracts/popups/i_bonus_bank_popup.h"
#include "contracts/popups/i_bonus_bank_status.h"
#include "contracts/popups/i_daily_task_chef_pass_offer.h"
#include "contracts/popups/i_daily_task_premium_status.h"
#include "contracts/popups/i_star_pass_purchase_offer_pop_up.h"
#include "contracts/popups/i_star_pass_status.h"

namespace Orvyn::CoreGame {

// What the popup rotation needs of the features whose offers it opens: the state that
// decides whether an offer may show, and the popups themselves. Each is implemented by that
// feature's component in the scene library (the bonus bank handler, the star pass handler,
// the daily task manager, the three popups); a missing one means its offer is not shown.

// The bonus bank handler (IBonusBankStatus) and its popup (IBonusBankPopup), the star pass
// handler (IStarPassStatus), its offer popup (IStarPassPurchaseOfferPopUp), the daily task
// manager's premium (IDailyTaskPremiumStatus) and its offer (IDailyTaskChefPassOffer) are
// answered from features/, below the game flow: contracts/popups/.

}  // namespace Orvyn::CoreGame
