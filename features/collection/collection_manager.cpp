#include "features/collection/collection_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "features/collection/collection_analytics_handler.h"

namespace Orvyn::Collections {

namespace {

const std::vector<CollectionAlbumDataSO>& NoAlbums() {
    static const std::vector<CollectionAlbumDataSO> kNone;
    return kNone;
}

}  // namespace

// ---- Start-up and state ----

void CollectionManager::Initialize() {}

bool CollectionManager::IsLocked() const { return true; }

void CollectionManager::OnAreaUnlock(std::int32_t) {}

bool CollectionManager::IsNotificationDotEnable() const {
    if (!record_) return false;
    return record_->IsAnyCardUnvisited() || record_->remainWildCardPointsToAdd > 0;
}

void CollectionManager::InitializeViews() {}

void CollectionManager::CheckForPacketAutoUnlock() {}

void CollectionManager::CheckForTutorial() {}

// ---- Cards, albums and wild cards ----

void CollectionManager::UnlockCard(const std::vector<Card>& cards) {
    for (const Card& card : cards) UnlockCard(card);
}

void CollectionManager::UnlockCard(const Card&) {}

void CollectionManager::ConvertDuplicateCardToWildCardPoints(const Card&) {}

void CollectionManager::UnLockCardUsingWildCard(const Card& card) { UnlockCard(card); }

bool CollectionManager::IsAllUnlockCardOpen() { return false; }

bool CollectionManager::IsRewardClaimable(const std::string& albumId) const {
    const AlbumPlayerData* album = record_ ? record_->FindAlbumPlayerData(albumId) : nullptr;
    return album != nullptr && album->isCompleted && !album->isRewardGiven;
}

bool CollectionManager::ClaimReward(const std::string&) { return false; }

void CollectionManager::AddWildCard(std::int32_t n) {
    PlayerData().wildCardCount += n;
    Save();
}

void CollectionManager::RemoveWildCard(std::int32_t n) {
    PlayerData().wildCardCount -= n;
    Save();
}

void CollectionManager::AddWildCardPoints(std::int32_t points) {
    PlayerData().wildCardPoints += points;
    Save();
}

void CollectionManager::RemoveWildCardPoints(std::int32_t points) {
    PlayerData().wildCardPoints -= points;
    Save();
}

void CollectionManager::RemoveRemainPointToAdd(std::int32_t points) {
    PlayerData().remainWildCardPointsToAdd -= points;
    Save();
}

std::int32_t CollectionManager::GetWildCardCost() const {
    return allCollectionAlbumDataSO ? allCollectionAlbumDataSO->wildCardPointCost : 0;
}

std::int32_t CollectionManager::GetWildCardCount() const { return record_ ? record_->wildCardCount : 0; }

std::int32_t CollectionManager::GetWildCardPoints() const { return record_ ? record_->wildCardPoints : 0; }

std::int32_t CollectionManager::GetRemainWildCardPointsToAdd() const {
    return record_ ? record_->remainWildCardPointsToAdd : 0;
}

const AlbumCardData* CollectionManager::GetCardData(const Card& card) const {
    const CollectionAlbumDataSO* album =
        allCollectionAlbumDataSO ? allCollectionAlbumDataSO->GetAlbumData(card.albumId) : nullptr;
    return album ? album->GetCardData(card.cardId) : nullptr;
}

const std::vector<CollectionAlbumDataSO>& CollectionManager::GetCollectionAlbums() const {
    return allCollectionAlbumDataSO ? allCollectionAlbumDataSO->collectionAlbumsList : NoAlbums();
}

AlbumPlayerData& CollectionManager::GetAlbumPlayerData(const std::string& albumId) {
    return PlayerData().GetAlbumPlayerData(albumId);
}

bool CollectionManager::IsAlbumUnlocked(const std::string& albumId) const {
    const CollectionAlbumDataSO* album =
        allCollectionAlbumDataSO ? allCollectionAlbumDataSO->GetAlbumData(albumId) : nullptr;
    return album != nullptr && !album->IsLocked();
}

std::vector<const CollectionAlbumDataSO*> CollectionManager::GetUnlockedCollectionAlbumDatas() const {
    std::vector<const CollectionAlbumDataSO*> albums;
    for (const CollectionAlbumDataSO& album : GetCollectionAlbums())
        if (!album.IsLocked()) albums.push_back(&album);
    return albums;
}

std::int32_t CollectionManager::GetAlbumUnlockedCardCount(const std::string& albumId) const {
    const AlbumPlayerData* album = record_ ? record_->FindAlbumPlayerData(albumId) : nullptr;
    return album ? static_cast<std::int32_t>(album->unLockedCards.size()) : 0;
}

std::int32_t CollectionManager::GetUnVisitedCardCount(const std::string& albumId) const {
    const AlbumPlayerData* album = record_ ? record_->FindAlbumPlayerData(albumId) : nullptr;
    return album ? static_cast<std::int32_t>(album->unVisitedCards.size()) : 0;
}

void CollectionManager::RemoveUnVisitedCard(const std::string& albumId) {
    GetAlbumPlayerData(albumId).unVisitedCards.clear();
    Save();
}

void CollectionManager::ShowAlbumView(const std::string&) {}

CollectionAnalyticsHandler* CollectionManager::Analytics() {
    if (analyticsHandler == nullptr) analyticsHandler = FindOne<CollectionAnalyticsHandler>();
    return analyticsHandler;
}

}  // namespace Orvyn::Collections
