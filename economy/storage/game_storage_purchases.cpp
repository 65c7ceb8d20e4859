// The slot purchases of the storage: one slot for currency, the paid slot packs and the
// storage pack.

#include "contracts/shop/currency_buy.h"
#include "economy/shop/store_pack_grants.h"
#include "economy/storage/game_storage_handler.h"
#include "economy/storage/storage_iap_pack_config.h"
#include "economy/storage/storage_system_analytics.h"
#include "economy/storage/storage_view.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/iap/seller_grant.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace Orvyn::CoreGame::StorageSystem {

namespace {

// Tags for the gem income that OnIAPPackPurchase reports to analytics.
constexpr const char* kShopItemType = "Shop";
constexpr const char* kIapOfferItemId = "Iap Offer";

}  // namespace

// Only the paid slot packs widen the capacity; slots from the storage pack count as owned but add
// no room. With 10 normal slots, one bought pack of 3 and 12 slots owned, the capacity is 13, so
// one more slot fits (13 >= 13) and two do not.
bool GameStorageHandler::CanSlotPurchaseAvailable(std::int32_t count) const {
    const StoragePurchaseDataSO& config = Config();
    // Counted wide: a pack's slot count comes from remote configuration, and a huge one must
    // read as "does not fit" rather than wrap round.
    std::int64_t capacity = config.maxNormalSlotCount;
    const auto& packs = config.storageIAPSlotPurchaseDataSOs;
    // Clamped at both ends: a negative saved count reads as no packs, and a count above the number
    // of configured packs stops at the list's end, so the loop never indexes past it.
    const auto bought = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, _storagePlayerData.iapSlotPurchaseCount)),
                                              packs.size());
    for (std::size_t i = 0; i < bought; ++i) capacity += packs[i].noOfSlot;
    return capacity >= static_cast<std::int64_t>(_storagePlayerData.CurrentSlotCount) + count;
}

// The saved cost index picks the price and rises by one with each slot bought for currency, so
// slots that come from packs leave the next price as it was.
std::optional<Foundation::RewardData> GameStorageHandler::NextSingleSlotCost() const {
    return Config().singleSlotCostDataSO.GetSingleSlotData(_storagePlayerData.SingleSlotCostIndex);
}

void GameStorageHandler::UpdateSingleSlotPurchaseUI() {
    StorageView* view = View();
    if (!view) return;
    // The button needs both a price for the current index and room for one slot. The cost is
    // passed to the view either way.
    const bool priced = Config().singleSlotCostDataSO.GetSingleSlotData(_storagePlayerData.SingleSlotCostIndex).has_value();
    view->UpdateSingleSlotPurchaseUI(priced && CanSlotPurchaseAvailable(1),
                                     Config().singleSlotCostDataSO.GetCost(_storagePlayerData.SingleSlotCostIndex));
}

// Adds the slot to the list and, when there is a view, draws it. It neither raises
// CurrentSlotCount nor saves, so each caller must do both or the saved count falls behind the
// slots.
void GameStorageHandler::AddNewSlot() {
    SlotData* slot = _storageHandler.AddSlot();
    if (StorageView* view = View()) view->GenerateSlot(*slot);
}

bool GameStorageHandler::CanBuySingleSlot() const {
    return Config().singleSlotCostDataSO.GetSingleSlotData(_storagePlayerData.SingleSlotCostIndex).has_value() &&
           CanSlotPurchaseAvailable(1);
}

void GameStorageHandler::PaySingleSlot(const Foundation::RewardData& cost, std::function<void(bool paid)> answer) {
    // Reported before anything can fail, so attempts that end unpaid count too. The slot number is
    // the one to be gained: with 5 owned it is 6.
    StorageSystemAnalytics::PurchaseAttempt(*this, CurrentLevel(), _storagePlayerData.CurrentSlotCount + 1);
    // Answers false at once when the reward manager is absent, so the caller is not left waiting.
    // Nothing in this method adds a slot.
    if (!Require<Persistence::RewardDataManager>()) {
        if (answer) answer(false);
        return;
    }
    // The purchase's success and spend are reported by the purchase analytics, which hear the
    // currency purchases once the slot is added.
    Buy(*this, {PurchaseEvent::kStorageSlot, PurchaseEvent::kStorageSlot, cost, {}}, std::move(answer));
}

void GameStorageHandler::OnSingleSlotPaid(bool paid) {
    if (!paid) {
        // The shortage offer for the currency has opened; the storage screen makes way for it.
        if (StorageView* view = View()) view->HideMainView();
        return;
    }
    AddNewSlot();
    // Both counters must change before the refresh below, which reads them for the next price and
    // the remaining room, and before the save, which has to hold the slot and its price step
    // together.
    ++_storagePlayerData.CurrentSlotCount;
    ++_storagePlayerData.SingleSlotCostIndex;
    UpdateSingleSlotPurchaseUI();
    SaveData();
    // The slot just added may leave too little room for the storage pack, so its icon is checked
    // again.
    CheckForShowIAPPackIcon();
}

std::string GameStorageHandler::GetIapSlotPurchasePackId() const {
    const auto& packs = Config().storageIAPSlotPurchaseDataSOs;
    // The number of packs bought doubles as the index of the next one: after one purchase the
    // index is 1, the second pack. Packs are therefore offered in list order.
    const std::int32_t next = _storagePlayerData.iapSlotPurchaseCount;
    if (next < 0 || next >= static_cast<std::int32_t>(packs.size())) return {};
    return packs[static_cast<std::size_t>(next)].iAPPurchaseDataSO.PackId();
}

// Every slot pack product is registered with this one handler, so the pack to grant is found from
// the purchase count and not from the product.
void GameStorageHandler::OnSlotIapPurchase() {
    const auto& packs = Config().storageIAPSlotPurchaseDataSOs;
    const std::int32_t next = _storagePlayerData.iapSlotPurchaseCount;
    if (next < 0 || next >= static_cast<std::int32_t>(packs.size())) {
        Engine::Log::Error("[GameStorageHandler] A slot pack was bought beyond the " + std::to_string(packs.size()) +
                           " packs on sale; no slots are added.");
        return;
    }
    const std::int32_t slots = packs[static_cast<std::size_t>(next)].noOfSlot;
    // Raised before the loop so that the refresh inside it already counts this pack's room. With
    // 10 normal slots and a first pack of 3, the capacity is 13 from the first new slot on.
    ++_storagePlayerData.iapSlotPurchaseCount;
    for (std::int32_t i = 0; i < slots; ++i) {
        AddNewSlot();
        ++_storagePlayerData.CurrentSlotCount;
        UpdateSingleSlotPurchaseUI();
    }
    SaveData();
}

bool GameStorageHandler::CanIAPOfferEnable() const {
    const StoragePackIAPOfferSO& pack = Config().storagePackIAPOfferSO;
    // The whole pack must fit: with a capacity of 13 and 11 slots owned, a pack of 3 is not
    // offered, since 14 exceeds 13.
    return pack.isEnable && CanSlotPurchaseAvailable(pack.noOfSlot);
}

void GameStorageHandler::CheckForShowIAPPackIcon() {
    if (StorageView* view = View()) view->SetIAPIconState(CanIAPOfferEnable());
}

void GameStorageHandler::RegisterStoreGrants() {
    for (const auto& pack : Config().storageIAPSlotPurchaseDataSOs)
        IAP::RegisterSellerGrant(*this, pack.iAPPurchaseDataSO.PackId(),
                                 Engine::BindTo(this, &GameStorageHandler::OnSlotIapPurchase));
    IAP::RegisterSellerGrant(*this, Config().storagePackIAPOfferSO.iAPPurchaseDataSO.PackId(),
                             Engine::BindTo(this, [this] {
                                 OnIAPPackPurchase();
                                 // Read only for display; OnIAPPackPurchase has already credited
                                 // the gems, so the grant does not depend on a popup being found.
                                 const Foundation::RewardData gems = Config().storagePackIAPOfferSO.GemReward();
                                 if (auto* popup = FindOne<UI::RewardCollectionPopup>())
                                     popup->ShowPopup(Economy::StorePackGrants::kTitleTerm, {gems});
                             }));
}

void GameStorageHandler::OnIAPPackPurchase() {
    const StoragePackIAPOfferSO& pack = Config().storagePackIAPOfferSO;
    if (auto* rewards = Require<Persistence::RewardDataManager>()) {
        rewards->AddRewardValue(pack.GemReward(), false, Persistence::CurrencyEarnType::IapEarn);
        // Nested under the reward manager so that gem income is reported only when the gems were
        // handed over.
        if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
            analytics->ResourceEvent_Source(pack.GemReward(), kShopItemType, kIapOfferItemId);
    }
    // The capacity is not asked again here: the pack is paid for by now, so all its slots are
    // granted.
    for (std::int32_t i = 0; i < pack.noOfSlot; ++i) {
        AddNewSlot();
        ++_storagePlayerData.CurrentSlotCount;
        UpdateSingleSlotPurchaseUI();
    }
    CheckForShowIAPPackIcon();
    SaveData();
}

bool GameStorageHandler::CanAutoOpenIAPPack() const {
    // Opens by itself only when the offer is on, the current date is later than the stored one and
    // no slot is free. The date moves on only through SetNewAutoOpenDate, so a caller that opens
    // the pack must call that too.
    return CanIAPOfferEnable() && Foundation::CustomeTimer::GetCurrentTime().Date() > _storagePlayerData.lastAutoOpenIAPPackDate &&
           !_storageHandler.IsSlotAvailable();
}

void GameStorageHandler::SetNewAutoOpenDate() {
    _storagePlayerData.lastAutoOpenIAPPackDate = Foundation::CustomeTimer::GetCurrentTime().Date();
    SaveData();
}

void GameStorageHandler::LoadConfigData() {
    const auto* config = ml() ? FindOne<StorageIapIAPPackConfig>() : nullptr;
    // Without a remote configuration, or a data object to write to, the pack keeps the values it
    // has.
    if (!config || !storagePurchaseDataSO) return;
    // Only the switch, the slot count and the gems are replaced; the product id stays, so the
    // grant registered for it still matches.
    StoragePackIAPOfferSO& pack = storagePurchaseDataSO->storagePackIAPOfferSO;
    pack.isEnable = config->configData.isEnable;
    pack.noOfSlot = config->configData.slotCount;
    pack.gemReward = Foundation::RewardData("Gem", config->configData.gemCount);
}

}  // namespace Orvyn::CoreGame::StorageSystem
