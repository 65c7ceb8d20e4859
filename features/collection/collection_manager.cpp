/*
 * Applies the rules of the card collection to one player record: opening the system by map area,
 * granting cards, completing albums, paying their rewards and keeping the wild-card counters.
 * Initialize either sets up the shop, icon and waiting packs or, while the system is locked,
 * registers for area unlocks, and OnAreaUnlock leads back into it. Methods that change the record
 * reach it through PlayerData, which makes it on first use, then save before they raise their
 * signal, so listeners meet the finished change. Counter getters read the record directly and give
 * 0 while there is none.
 */
#include "features/collection/collection_manager.h"

#include <algorithm>

#include "contracts/analytics/common_analytics_constants.h"
#include "contracts/fan_out/fan_out.h"
#include "engine/core/log.h"
#include "features/collection/collection_analytics_handler.h"
#include "features/collection/i_collection_views.h"
#include "foundation/analytics/analytics_manager.h"
#include "meta/areas/area_manager.h"
#include "meta/downloads/area_utility.h"
#include "meta/sprites/sprite_seams.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Collections {

namespace {

// One static empty list lets GetCollectionAlbums return a reference even without album data; a
// local vector would dangle.
const std::vector<CollectionAlbumDataSO>& NoAlbums() {
    static const std::vector<CollectionAlbumDataSO> kNone;
    return kNone;
}

}  // namespace

// Nothing is set up here: Initialize runs when the fan-out reaches this step.
void CollectionManager::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kCollectionManagerInitialize,
                                 [this](const CoreGame::FanOutContext&) { Initialize(); });
}

// ---- Start-up and state ----

void CollectionManager::Initialize() {
    if (!IsLocked()) {
        // The flag is set only when an earlier run found the system locked, so a start with the
        // system already open skips the deregistration.
        if (registeredForArea_) {
            if (auto* areas = FindOne<MetaGame::AreaManager>()) areas->DeregisterOnNewAreaUnlockAction(this);
            registeredForArea_ = false;
        }
        if (auto* shop = FindOne<ICollectionPackPurchaseHandler>()) shop->Init();
        InitializeViews();
        // Both checks keep a pending flag of their own, so a further Initialize does not queue the
        // same pack twice.
        CheckForPacketAutoUnlock();
        CheckForTutorial();
        return;
    }
    // Without an area manager no callback is registered, and the system stays closed until
    // Initialize is called again.
    auto* areas = Require<MetaGame::AreaManager>();
    if (!areas) return;
    areas->RegisterOnNewAreaUnlockAction(this, [this](std::int32_t areaNo) { OnAreaUnlock(areaNo); });
    registeredForArea_ = true;
}

// Counts as locked when the album data or the area progress cannot be found, so nothing opens on
// incomplete information.
bool CollectionManager::IsLocked() const {
    if (!allCollectionAlbumDataSO) return true;
    auto* areas = FindOne<MetaGame::IAreaProgressSource>();
    return areas == nullptr || areas->IsAreaLocked(allCollectionAlbumDataSO->unlockAtAreaID);
}

void CollectionManager::OnAreaUnlock(std::int32_t areaNo) {
    // Later areas pass as well as the exact one: with an unlock area numbered 3, areas 1 and 2
    // return here while 3 and 4 go on.
    if (!allCollectionAlbumDataSO ||
        areaNo < MetaGame::AreaUtility::AreaIdToAreaNo(allCollectionAlbumDataSO->unlockAtAreaID))
        return;
    // Initialize finds the system open and takes the callback off the area manager.
    Initialize();
    // Raised after Initialize, so the icon and the dot have been refreshed when listeners run.
    onSystemUnlocked.Invoke();
}

bool CollectionManager::IsNotificationDotEnable() const {
    if (!record_) return false;
    return record_->IsAnyCardUnvisited() || record_->remainWildCardPointsToAdd > 0;
}

// ---- Cards, albums and wild cards ----

void CollectionManager::UnlockCard(const std::vector<Card>& cards) {
    // Cards are granted one by one, so a card that appears twice in the list is new the first time
    // and turns into points the second.
    for (const Card& card : cards) UnlockCard(card);
}

void CollectionManager::UnlockCard(const Card& card) {
    AlbumPlayerData& album = GetAlbumPlayerData(card.albumId);
    // Read before the album changes, because the signal at the end still needs the earlier answer.
    const bool isNew = !album.IsCardUnlocked(card.cardId);
    if (!isNew) {
        if (auto* analytics = Analytics())
            analytics->Collection_Card_Collected(CollectionAnalyticsHandler::kCardDuplicate);
        // This call saves and signals by itself, which is why only the other branch has a Save.
        ConvertDuplicateCardToWildCardPoints(card);
    } else {
        album.UnlockCard(card.cardId);
        if (auto* analytics = Analytics()) analytics->Collection_Card_Collected(CollectionAnalyticsHandler::kCardNew);
        const CollectionAlbumDataSO* data =
            allCollectionAlbumDataSO ? allCollectionAlbumDataSO->GetAlbumData(card.albumId) : nullptr;
        // The card stays in the record even so, but an album without data cannot complete.
        if (!data) Engine::Log::Error("[CollectionManager] card " + card.cardId + " names no album " + card.albumId);
        // Compared with >=, so an album that lost cards in an update still completes.
        const bool completes = data && !album.isCompleted && !data->albumCards.empty() &&
                               album.unLockedCards.size() >= data->albumCards.size();
        // The isCompleted test limits this to one time per album, and the test for an empty card
        // list stops 1 >= 0 from completing an album that has no cards.
        if (completes) {
            album.isCompleted = true;
            if (auto* analytics = Analytics()) analytics->Collection_Albums_Completed(card.albumId);
        }
        // One save holds both the card and the completion; the signal follows, so a listener that
        // claims the reward finds the album complete.
        Save();
        if (completes) onAlbumCompleted.Invoke(card.albumId);
    }
    RefreshNotificationDot();
    onCardGranted.Invoke(card, isNew);
}

// Points go to the waiting counter, not to wildCardPoints: 10 waiting and a card worth 5 give 15.
// An unknown card adds 0 but still saves and signals.
void CollectionManager::ConvertDuplicateCardToWildCardPoints(const Card& card) {
    const AlbumCardData* data = GetCardData(card);
    if (!data) Engine::Log::Error("[CollectionManager] no card " + card.cardId + " in album " + card.albumId);
    PlayerData().remainWildCardPointsToAdd += data ? data->repeatPoints : 0;
    Save();
    onWildCardDataChanged.Invoke();
}

// The wild card itself is not taken here; that is a separate call to RemoveWildCard.
void CollectionManager::UnLockCardUsingWildCard(const Card& card) {
    UnlockCard(card);
    if (auto* screen = FindOne<ICollectionScreenView>()) screen->RefreshThumbnails(card.albumId);
}

// Locked albums do not count against the player, and with no open album the answer is true. It is
// not const because looking up an album may make the record.
bool CollectionManager::IsAllUnlockCardOpen() {
    for (const CollectionAlbumDataSO& album : GetCollectionAlbums()) {
        if (album.IsLocked()) continue;
        const AlbumPlayerData& record = GetAlbumPlayerData(album.albumId);
        for (const AlbumCardData& card : album.albumCards)
            if (!record.IsCardUnlocked(card.cardId)) return false;
    }
    return true;
}

bool CollectionManager::IsRewardClaimable(const std::string& albumId) const {
    const AlbumPlayerData* album = record_ ? record_->FindAlbumPlayerData(albumId) : nullptr;
    return album != nullptr && album->isCompleted && !album->isRewardGiven;
}

bool CollectionManager::ClaimReward(const std::string& albumId) {
    // The views offer the claim only when it is due; a second tap, or a claim replayed after a
    // restart during the popup, must not pay twice.
    if (!IsRewardClaimable(albumId)) {
        Engine::Log::Warning("[CollectionManager] album " + albumId + " has no reward to claim");
        return false;
    }
    // From here on IsRewardClaimable refuses this album, which is what blocks a second payment.
    GetAlbumPlayerData(albumId).isRewardGiven = true;
    // Saved before paying: a kill between the two loses the payment rather than doubling it.
    Save();
    const CollectionAlbumDataSO* album =
        allCollectionAlbumDataSO ? allCollectionAlbumDataSO->GetAlbumData(albumId) : nullptr;
    auto* rewards = Require<Persistence::RewardDataManager>();
    auto* resources = FindOne<Foundation::AnalyticsManager>();
    if (album && rewards) {
        for (const Foundation::RewardData& reward : album->albumRewards) {
            rewards->AddRewardValue(reward, false, Persistence::CurrencyEarnType::FreeEarn);
            // Every reward is added, but only currency or energy is reported as a resource event.
            if (resources && rewards->IsItCurrencyOrEnergy(reward.rewardId.stringId))
                resources->ResourceEvent_Source(reward,
                                                Analytics::CommonAnalyticsConstants::ResourceEventItemType::FEATURE,
                                                Analytics::CommonAnalyticsConstants::ResourceEventItemId::COLLECTIONS);
        }
    }
    if (auto* analytics = Analytics()) analytics->Collection_Reward_Claimed(albumId);
    return true;
}

void CollectionManager::AddWildCard(std::int32_t n) {
    PlayerData().wildCardCount += n;
    if (auto* analytics = Analytics()) analytics->Collection_WildCard_Collected(record_->wildCardCount);
    Save();
    onWildCardDataChanged.Invoke();
}

// The caller must check the balance first, as the subtraction has no floor. ReadRecord sets a
// negative count in the saved file to 0.
void CollectionManager::RemoveWildCard(std::int32_t n) {
    PlayerData().wildCardCount -= n;
    if (auto* analytics = Analytics()) analytics->Collection_WildCard_Used(record_->wildCardCount);
    Save();
    onWildCardDataChanged.Invoke();
}

// Points are only summed; reaching GetWildCardCost does not produce a wild card here.
void CollectionManager::AddWildCardPoints(std::int32_t points) {
    PlayerData().wildCardPoints += points;
    Save();
    onWildCardDataChanged.Invoke();
}

void CollectionManager::RemoveWildCardPoints(std::int32_t points) {
    PlayerData().wildCardPoints -= points;
    Save();
    onWildCardDataChanged.Invoke();
}

// Lowers the waiting counter only. Moving 5 waiting points to the bar also takes
// AddWildCardPoints(5).
void CollectionManager::RemoveRemainPointToAdd(std::int32_t points) {
    PlayerData().remainWildCardPointsToAdd -= points;
    Save();
    onWildCardDataChanged.Invoke();
}

std::int32_t CollectionManager::GetWildCardCost() const {
    return allCollectionAlbumDataSO ? allCollectionAlbumDataSO->wildCardPointCost : 0;
}

std::int32_t CollectionManager::GetWildCardCount() const { return record_ ? record_->wildCardCount : 0; }

std::int32_t CollectionManager::GetWildCardPoints() const { return record_ ? record_->wildCardPoints : 0; }

std::int32_t CollectionManager::GetRemainWildCardPointsToAdd() const {
    return record_ ? record_->remainWildCardPointsToAdd : 0;
}

// The card id is looked up inside its own album, so both ids of the card must match.
const AlbumCardData* CollectionManager::GetCardData(const Card& card) const {
    const CollectionAlbumDataSO* album =
        allCollectionAlbumDataSO ? allCollectionAlbumDataSO->GetAlbumData(card.albumId) : nullptr;
    return album ? album->GetCardData(card.cardId) : nullptr;
}

const std::vector<CollectionAlbumDataSO>& CollectionManager::GetCollectionAlbums() const {
    return allCollectionAlbumDataSO ? allCollectionAlbumDataSO->collectionAlbumsList : NoAlbums();
}

// The reference leads into record_, so do not keep it across a call that replaces the record, such
// as SetCloudSyncData.
AlbumPlayerData& CollectionManager::GetAlbumPlayerData(const std::string& albumId) {
    return PlayerData().GetAlbumPlayerData(albumId);
}

bool CollectionManager::IsAlbumUnlocked(const std::string& albumId) const {
    const CollectionAlbumDataSO* album =
        allCollectionAlbumDataSO ? allCollectionAlbumDataSO->GetAlbumData(albumId) : nullptr;
    return album != nullptr && !album->IsLocked();
}

// The pointers refer to the elements of the asset's own list, in its order, and hold only while
// that list is unchanged.
std::vector<const CollectionAlbumDataSO*> CollectionManager::GetUnlockedCollectionAlbumDatas() const {
    std::vector<const CollectionAlbumDataSO*> albums;
    for (const CollectionAlbumDataSO& album : GetCollectionAlbums())
        if (!album.IsLocked()) albums.push_back(&album);
    return albums;
}

// Counts the cards in the record, which can exceed the album's present size if an update removed
// cards.
std::int32_t CollectionManager::GetAlbumUnlockedCardCount(const std::string& albumId) const {
    const AlbumPlayerData* album = record_ ? record_->FindAlbumPlayerData(albumId) : nullptr;
    return album ? static_cast<std::int32_t>(album->unLockedCards.size()) : 0;
}

std::int32_t CollectionManager::GetUnVisitedCardCount(const std::string& albumId) const {
    const AlbumPlayerData* album = record_ ? record_->FindAlbumPlayerData(albumId) : nullptr;
    return album ? static_cast<std::int32_t>(album->unVisitedCards.size()) : 0;
}

// Marks the whole album as seen at once. The list is cleared before the refreshes because the dot
// is worked out from the record.
void CollectionManager::RemoveUnVisitedCard(const std::string& albumId) {
    GetAlbumPlayerData(albumId).unVisitedCards.clear();
    Save();
    if (auto* screen = FindOne<ICollectionScreenView>()) screen->RefreshThumbnails(albumId);
    RefreshNotificationDot();
}

// A handler that was found or set is kept; a failed search is repeated on the next call, so one
// that appears later is still picked up.
CollectionAnalyticsHandler* CollectionManager::Analytics() {
    if (analyticsHandler == nullptr) analyticsHandler = FindOne<CollectionAnalyticsHandler>();
    return analyticsHandler;
}

}  // namespace Orvyn::Collections
