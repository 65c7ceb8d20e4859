#pragma once

#include <string>

#include "foundation/component/custom_behaviour.h"
#include "persistence/rewards/i_currency_shortage_popup_handler.h"

namespace Orvyn::CoreGame::Economy {

// Turns a failed spend into a sales moment: the shop at the missing currency's section, the gem
// offer, the leaf popup, or for energy a chain of the energy offer, an interstitial and the
// energy purchase popup. The first energy shortage of a run shows the energy offer first.
class CurrencyShortagePopupHandler : public KestrunFramework::CustomBehaviour,
                                     public Persistence::ICurrencyShortagePopupHandler {
public:
    static constexpr const char* kNotEnoughCoins = "Not enough Coins!";
    static constexpr const char* kNotEnoughGems = "Not enough Gems!";

    bool CanShowEnergyOfferFirst = true;

    void HandlePopup(const std::string& rewardName) override;

private:
    void OnNotEnoughCoin();
    void OnNotEnoughGems();
    void OnNotEnoughLeaf();
    void OnNotEnoughEnergy();
    // The interstitial, then the purchase popup whatever its outcome.
    void ShowPurchasePopupWithInterstitial();
    void CountAutoPopup() const;
};

}  // namespace Orvyn::CoreGame::Economy
