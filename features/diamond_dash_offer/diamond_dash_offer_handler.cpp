/*
 * Decides whether the gem offer may open, opens it and grants the packs that are bought. Init has
 * to come first: it copies the configuration, picks both rewards for the shop group, loads the
 * saved day and registers the grants. ActiveOffer then stamps and saves the day before it shows
 * the view. A purchase made in the view and an order arriving through a registered grant both end
 * in OnPurchase.
 */
#include "features/diamond_dash_offer/diamond_dash_offer_handler.h"

#include <string>

#include "contracts/shop/i_shop_variant.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "features/diamond_dash_offer/diamond_dash_offer_view.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/iap/seller_grant.h"

namespace Orvyn::Events::IAPOffer::DiamondDashOffer {

namespace {

constexpr const char* kLog = "[DiamondDashOfferHandler] ";

}  // namespace

DiamondDashOfferView* DiamondDashOfferHandler::View() const { return FindOne<DiamondDashOfferView>(); }

bool DiamondDashOfferHandler::IsDiamondDashOfferAvailable() const {
    if (!configured_ || !isEnable) return false;
    // With no level source the level counts as 0, so only an unlockLevel of 0 or less lets the
    // offer through.
    const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
    if ((level ? level->CurrentCoreGameLevel() : 0) < unlockLevel) return false;
    // Compares calendar days, not elapsed hours: shown at 23:50, the offer is free again at 00:10.
    // Any other date passes, an earlier one included.
    if (_playerData.isOfferShownToday.Date() == Foundation::CustomeTimer::GetCurrentTime().Date()) return false;
    // A scene without the view keeps the shop's gem section rather than showing nothing.
    return View() != nullptr;
}

// Does not ask IsDiamondDashOfferAvailable itself, so the caller has to do that first.
void DiamondDashOfferHandler::ActiveOffer() {
    DiamondDashOfferView* view = View();
    if (!view) {
        Engine::Log::Warning(std::string(kLog) + "no diamond dash view in the scene");
        return;
    }
    // Stamped after the view check, so a scene without the view does not use up the day, and saved
    // before the popup opens, so a game closed while it is up still counts as a showing.
    _playerData.isOfferShownToday = Foundation::CustomeTimer::GetCurrentTime().Date();
    SavePlayerData();
    view->ShowView(_packOne, _packTwo, _packTwoBenefitPercentage,
                   Engine::BindTo(this, [this](const Foundation::RewardData& reward) { OnPurchase(reward); }));
}

void DiamondDashOfferHandler::OnPurchase(const Foundation::RewardData& reward) {
    // Stops an empty id or a quantity of 0 or less before it reaches the reward manager or
    // analytics.
    if (reward.rewardId.stringId.empty() || reward.quantity <= 0) {
        Engine::Log::Error(std::string(kLog) + "a pack's order came without a reward to grant");
        return;
    }
    if (auto* rewards = Require<Persistence::RewardDataManager>())
        rewards->AddRewardValue(reward, true, Persistence::CurrencyEarnType::IapEarn);
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Source(reward, kAnalyticsItemType, kAnalyticsItemId);
}

void DiamondDashOfferHandler::Init(const DiamondDashOfferConfigData& configData) {
    isEnable = configData.isEnable;
    unlockLevel = configData.unlockLevel;
    _packTwoBenefitPercentage = configData.packTwoBenefitPercentage;
    // Without a variant source the group is "CONTROL", which picks the plain rewards. The group is
    // read only here, so a later change of group reaches the packs at the next Init.
    const auto* variant = FindOne<CoreGame::IShopVariant>();
    const std::string shop = variant ? variant->ShopConfigType() : std::string("CONTROL");
    _packOne.RewardData = Foundation::RewardData(configData.PackOneReward(shop));
    _packTwo.RewardData = Foundation::RewardData(configData.PackTwoReward(shop));
    configured_ = true;
    // Replaces the record in memory with the saved one. ActiveOffer saves as soon as it stamps the
    // day, so a repeated Init keeps that day.
    LoadPlayerData();
    RegisterGrants();
}

void DiamondDashOfferHandler::LoadPlayerData() { _playerData = _playerDataPersistentVariable.Value(); }

void DiamondDashOfferHandler::SavePlayerData() {
    _playerDataPersistentVariable.SetValue(_playerData);
    Engine::PlayerPrefs::Save();
}

void DiamondDashOfferHandler::RegisterGrants() {
    // Pointers to the members, not copies: each grant holds its pointer and reads the pack's
    // reward through it later.
    for (DiamondDashOfferPackData* pack : {&_packOne, &_packTwo}) {
        const std::string productId = pack->IAPPurchaseDataSO.PackId();
        // Skips this pack only; the other one is still registered.
        if (productId.empty()) {
            Engine::Log::Warning(std::string(kLog) + "a pack has no store product; it cannot be bought");
            continue;
        }
        // The pack's reward as it is when the order comes: the configuration may be applied again.
        CoreGame::IAP::RegisterSellerGrant(*this, productId,
                                           Engine::BindTo(this, [this, pack] { OnPurchase(pack->RewardData); }));
    }
}

}  // namespace Orvyn::Events::IAPOffer::DiamondDashOffer
