#pragma once

#include <cstdint>
#include <string>

#include "contracts/neighbours/purchase_services.h"
#include "features/diamond_dash_offer/diamond_dash_offer_config_data.h"
#include "features/diamond_dash_offer/diamond_dash_offer_pack_data.h"
#include "features/diamond_dash_offer/diamond_dash_offer_player_data.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/values/reward_records.h"
#include "persistence/rewards/prefs_constants.h"

namespace Orvyn::Events::IAPOffer::DiamondDashOffer {

class DiamondDashOfferView;

// Two gem packs for real money, offered by the currency-shortage road on a gem shortage at
// most once a calendar day of the game clock (local time), from the unlock level on, once the
// configuration has arrived. The packs' rewards are fixed when the configuration is applied
// (the shop group is read then); the products are editor values. A showing is saved as it
// opens; purchases leave no trace in the record, so both packs are on offer at every showing.
//
// A purchase grants its pack's reward at once. Both products register their grants in the
// purchase road's table once the configuration has given their rewards, so an order no popup
// waits for is granted the same way.
class DiamondDashOfferHandler : public KestrunFramework::CustomBehaviour, public CoreGame::IDiamondDashOfferHandler {
public:
    static constexpr const char* kAnalyticsItemType = "Shop";
    static constexpr const char* kAnalyticsItemId = "Iap Offer";

    // Set in the editor: the leave term and the packs' products.
    std::string leaveConfirmationText;
    DiamondDashOfferPackData _packOne;
    DiamondDashOfferPackData _packTwo;

    // Copied from the configuration.
    bool isEnable = false;
    std::int32_t unlockLevel = 0;
    std::int32_t _packTwoBenefitPercentage = 0;

    // ---- IDiamondDashOfferHandler ----
    bool IsDiamondDashOfferAvailable() const override;
    void ActiveOffer() override;

    // The configuration arrived: the switch, the packs' rewards in the player's shop group, the
    // record read and the grants registered.
    void Init(const DiamondDashOfferConfigData& configData);
    // The store confirmed a pack's order.
    void OnPurchase(const Foundation::RewardData& reward);
    void LoadPlayerData();
    void SavePlayerData();

    const DiamondDashOfferPlayerData& PlayerData() const { return _playerData; }
    DiamondDashOfferView* View() const;

private:
    void RegisterGrants();

    bool configured_ = false;
    DiamondDashOfferPlayerData _playerData;
    // The full JSON form: the engine's utility leaves the date out.
    Foundation::PersistantVariable<DiamondDashOfferPlayerData> _playerDataPersistentVariable{
        std::string(Persistence::PrefsConstants::DIAMOND_DASH_OFFER_PLAYER_DATA), DiamondDashOfferPlayerData{},
        Foundation::JsonSerializationService::Service()};
};

}  // namespace Orvyn::Events::IAPOffer::DiamondDashOffer
