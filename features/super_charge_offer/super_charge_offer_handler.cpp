/*
 * Decides when an energy pack is offered, opens its popup and grants the energy once the purchase
 * is confirmed. Init must run first: it brings the amounts, loads the saved record and registers a
 * grant for each pack that has a product id. ActiveOffer picks the pack from the record and goes
 * through Show, which stamps the day. The popup's callback and the registered grants both end in
 * OnPurchase, which pays out and updates the same record.
 */
#include "features/super_charge_offer/super_charge_offer_handler.h"

#include <string>

#include "contracts/shop/i_shop_variant.h"
#include "economy/energy/i_energy_analytics_handler.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "features/super_charge_offer/i_super_charge_offer_analytics_handler.h"
#include "features/super_charge_offer/super_charge_offer_popup.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/iap/seller_grant.h"

namespace Orvyn::Events::IAPOffer::SuperChargeOffer {

namespace {

constexpr const char* kLog = "[SuperChargeOfferHandler] ";

// Without a level source the level counts as 0, so IsSuperChargeOfferAvailable passes its level
// check only if unlockLevel is 0.
std::int32_t CurrentLevel(const KestrunFramework::CustomBehaviour& from) {
    const auto* level = from.FindOne<Foundation::ICoreGameLevelSource>();
    return level ? level->CurrentCoreGameLevel() : 0;
}

}  // namespace

std::string SuperChargeOfferHandler::ShopConfigType() const {
    const auto* variant = FindOne<CoreGame::IShopVariant>();
    // "CONTROL" matches none of the AB names in the configuration, so a scene without a shop
    // variant gets the plain amounts.
    return variant ? variant->ShopConfigType() : std::string("CONTROL");
}

std::int32_t SuperChargeOfferHandler::EnergyCount() const {
    return _configData ? _configData->EnergyCount(ShopConfigType()) : 0;
}

std::int32_t SuperChargeOfferHandler::UltraChargeEnergyCount() const {
    return _configData ? _configData->UltraChargeEnergyCount(ShopConfigType()) : 0;
}

std::int32_t SuperChargeOfferHandler::Energy(Pack pack) const {
    return pack == Pack::UltraCharge ? UltraChargeEnergyCount() : EnergyCount();
}

const CommonPurchaseSystem::IAPPurchaseDataRef& SuperChargeOfferHandler::Product(Pack pack) const {
    return pack == Pack::UltraCharge ? _ultraChargeIAPPurchaseDataSO : _superChargeIAPPurchaseDataSO;
}

SuperChargeOfferPopup* SuperChargeOfferHandler::Popup(Pack pack) const {
    const KestrunFramework::ComponentId& id = pack == Pack::UltraCharge ? _ultraChargeOfferId : _superChargeOfferId;
    return FindOne<SuperChargeOfferPopup>(KestrunFramework::LookupScope::Id(id));
}

bool SuperChargeOfferHandler::IsSuperChargeOfferAvailable() const {
    if (!_configData || !_configData->isEnable) return false;
    if (CurrentLevel(*this) < _configData->unlockLevel) return false;
    // Whole days are compared, not elapsed hours: an offer shown at 23:50 can show again at 00:05,
    // while one shown at 00:05 waits until the next midnight.
    if (_playerData.isOfferShownToday.Date() == Foundation::CustomeTimer::GetCurrentTime().Date()) return false;
    // A scene without the popup keeps the energy system's own road rather than showing nothing.
    return Popup(_playerData.isPurchased ? Pack::UltraCharge : Pack::SuperCharge) != nullptr;
}

void SuperChargeOfferHandler::ActiveOffer() { Show(_playerData.isPurchased ? Pack::UltraCharge : Pack::SuperCharge); }

// Does not ask IsSuperChargeOfferAvailable, so the ShowOnly methods open a popup regardless of
// level and day. They still use up the day, because the stamp below is the one the availability
// check reads.
void SuperChargeOfferHandler::Show(Pack pack) {
    SuperChargeOfferPopup* popup = Popup(pack);
    if (!popup) {
        Engine::Log::Warning(std::string(kLog) + "no popup for the " + (pack == Pack::UltraCharge ? "ultra" : "super") +
                             " charge in the scene");
        return;
    }
    // Stamped only after the popup was found, so a missing popup does not cost the player the
    // day's offer.
    _playerData.isOfferShownToday = Foundation::CustomeTimer::GetCurrentTime().Date();
    SavePlayerData();
    if (auto* events = FindOne<CoreGame::Economy::IShortageAnalyticsHandler>())
        events->Out_of_Energy_Displayed(pack == Pack::UltraCharge ? kUltraChargeLocation : kSuperChargeLocation);
    // The pack is captured by value so that the callback grants what this popup sold; choosing it
    // again from isPurchased could name the other pack after a purchase. The energy passed here is
    // only for display, as OnPurchase works out the amount itself.
    popup->ShowPopup(Energy(pack), Product(pack), Engine::BindTo(this, [this, pack] { OnPurchase(pack); }),
                     CONFIRMATION_TEXT);
}

void SuperChargeOfferHandler::OnPurchase(Pack pack) {
    const std::string productId = Product(pack).PackId();
    // Read at the time of the grant, from the current configuration and shop group. It is 0 while
    // no configuration has been stored, which leads to the error branch below.
    const std::int32_t energy = Energy(pack);
    if (auto* events = FindOne<ISuperChargeOfferAnalyticsHandler>()) {
        const auto* time = FindOne<Foundation::TimeHandler>();
        events->SuperChargeIAPSuccessful(productId, time ? time->playerDayCount.Value() : 0, CurrentLevel(*this));
    }
    if (energy > 0) {
        if (auto* rewards = Require<Persistence::RewardDataManager>())
            rewards->AddRewardValue(Persistence::CurrencyConstants::ENERGY, energy, true,
                                    Persistence::CurrencyEarnType::IapEarn, 0);
        if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
            analytics->ResourceEvent_Source(Persistence::CurrencyConstants::ENERGY, static_cast<float>(energy),
                                            kAnalyticsItemType, kAnalyticsItemId);
    } else {
        Engine::Log::Error(std::string(kLog) + "the order of " + productId +
                           " came before the configuration; no energy to grant");
    }
    // Set for either pack, so an ultra charge bought through ShowOnlyUltraChargeOffer also moves
    // ActiveOffer to the ultra charge.
    _playerData.isPurchased = true;
    SavePlayerData();
}

// The order matters: the grants need the amounts, and OnPurchase saves the whole record, so
// running it before the load would write a default day over the saved one.
void SuperChargeOfferHandler::Init(const SuperChargeOfferConfigData& configData) {
    _configData = configData;
    LoadPlayerData();
    RegisterGrants();
}

void SuperChargeOfferHandler::LoadPlayerData() { _playerData = _playerDataPersistentVariable.Value(); }

void SuperChargeOfferHandler::SavePlayerData() {
    _playerDataPersistentVariable.SetValue(_playerData);
    Engine::PlayerPrefs::Save();
}

void SuperChargeOfferHandler::RegisterGrants() {
    for (Pack pack : {Pack::SuperCharge, Pack::UltraCharge}) {
        const std::string productId = Product(pack).PackId();
        if (productId.empty()) {
            Engine::Log::Warning(std::string(kLog) + "a pack has no store product; it cannot be bought");
            // Skips just this pack; the other one is still registered.
            continue;
        }
        CoreGame::IAP::RegisterSellerGrant(*this, productId, Engine::BindTo(this, [this, pack] { OnPurchase(pack); }));
    }
}

}  // namespace Orvyn::Events::IAPOffer::SuperChargeOffer
