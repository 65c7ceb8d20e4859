#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "contracts/neighbours/purchase_services.h"
#include "features/super_charge_offer/super_charge_offer_config_data.h"
#include "features/super_charge_offer/super_charge_offer_player_data.h"
#include "foundation/component/component_id.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"
#include "persistence/rewards/prefs_constants.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"

namespace Orvyn::Events::IAPOffer::SuperChargeOffer {

class SuperChargeOfferPopup;

// The two energy packs of the out-of-energy road: the super charge until the player has bought
// it, the ultra charge at every showing after. The energy system asks once the player lacks
// energy; the offer shows at most once a calendar day of the game clock (local time), from the
// unlock level on, and only once its configuration has arrived. A showing is saved as it
// opens, whether or not the player buys.
//
// A purchase grants the energy of the pack that was bought at once, marks the super charge as
// bought and saves, before the popup's flight: a kill during the flight loses nothing. Both
// products register their grants in the purchase road's table once the configuration (which
// gives the amounts) has arrived, so an order no popup waits for is granted the same way.
class SuperChargeOfferHandler : public KestrunFramework::CustomBehaviour, public CoreGame::ISuperChargeOfferHandler {
public:
    static constexpr const char* CONFIRMATION_TEXT = "You will not get this offer again.";
    static constexpr const char* kSuperChargeLocation = "SuperCharge";
    static constexpr const char* kUltraChargeLocation = "UltraCharge";
    static constexpr const char* kAnalyticsItemType = "Shop";
    static constexpr const char* kAnalyticsItemId = "Iap Offer";

    enum class Pack { SuperCharge, UltraCharge };

    // Set in the editor: the two popups by their ids, and the two store products.
    KestrunFramework::ComponentId _superChargeOfferId;
    KestrunFramework::ComponentId _ultraChargeOfferId;
    CommonPurchaseSystem::IAPPurchaseDataRef _superChargeIAPPurchaseDataSO;
    CommonPurchaseSystem::IAPPurchaseDataRef _ultraChargeIAPPurchaseDataSO;

    // ---- ISuperChargeOfferHandler ----
    bool IsSuperChargeOfferAvailable() const override;
    // Shows the ultra charge once the super charge was bought, else the super charge.
    void ActiveOffer() override;

    void ShowOnlySuperChargeOffer() { Show(Pack::SuperCharge); }
    void ShowOnlyUltraChargeOffer() { Show(Pack::UltraCharge); }
    bool IsSuperChargeOfferPurchased() const { return _playerData.isPurchased; }
    // The store confirmed the pack's order: its energy, the reports, the record saved.
    void OnPurchase(Pack pack);

    // The configuration arrived: kept, the record read, the grants registered.
    void Init(const SuperChargeOfferConfigData& configData);
    void LoadPlayerData();
    void SavePlayerData();

    // The packs' energy in the player's shop group now; 0 before the configuration.
    std::int32_t EnergyCount() const;
    std::int32_t UltraChargeEnergyCount() const;
    const std::optional<SuperChargeOfferConfigData>& ConfigData() const { return _configData; }
    const SuperChargeOfferPlayerData& PlayerData() const { return _playerData; }
    SuperChargeOfferPopup* Popup(Pack pack) const;

private:
    void Show(Pack pack);
    std::string ShopConfigType() const;
    const CommonPurchaseSystem::IAPPurchaseDataRef& Product(Pack pack) const;
    std::int32_t Energy(Pack pack) const;
    void RegisterGrants();

    std::optional<SuperChargeOfferConfigData> _configData;
    SuperChargeOfferPlayerData _playerData;
    // The full JSON form: the engine's utility leaves the date out.
    Foundation::PersistantVariable<SuperChargeOfferPlayerData> _playerDataPersistentVariable{
        std::string(Persistence::PrefsConstants::SUPER_CHARGE_OFFER_PLAYER_DATA), SuperChargeOfferPlayerData{},
        Foundation::JsonSerializationService::Service()};
};

}  // namespace Orvyn::Events::IAPOffer::SuperChargeOffer
