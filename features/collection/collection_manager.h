#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/progression_services.h"
#include "engine/core/signal.h"
#include "features/collection/all_collection_album_data_so.h"
#include "features/collection/card.h"
#include "features/collection/collection_player_data.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/conditions/i_collection_manager.h"
#include "persistence/data/i_cloud_sync_data_manager.h"
#include "persistence/data/i_legacy_data_migration.h"

namespace Orvyn::Collections {

class CollectionAnalyticsHandler;
class CollectionPacketDataHandler;
class PackCardHandler;

// Owns the collection record and runs the system: unlocking by map area, card grants with
// repeated cards turned into waiting wild-card points, album completion and its one payment,
// the counted packs opened one after another and the tutorial's first pack. A data manager of
// the save contract whose record goes to the cloud whole; every change is saved at once.
//
// A saved text that does not read gives false and a new record: the main data manager sets the
// file aside with its one error line. A cloud text that does not read gives false and keeps the
// local record, which the main data manager reports the same way.
class CollectionManager : public KestrunFramework::CustomBehaviour,
                          public CoreGame::ICollectionManager,
                          public Foundation::ICollectionManager,
                          public CoreGame::ICollectionNotification,
                          public Persistence::ICloudSyncDataManager,
                          public Persistence::ILegacyDataMigration {
public:
    static constexpr const char* kId = "CollectionManager";

    // Registers its fan-out rows.
    void Awake() override;
    // The older preferences key whose record a first start without a save file takes.
    static constexpr const char* kLegacyKey = "CollectionPlayerData";

    CollectionManager() { id = KestrunFramework::ComponentId(kId); }

    // Set by the scene builder.
    const AllCollectionAlbumDataSO* allCollectionAlbumDataSO = nullptr;

    // Raised after a card grant (the card, whether it was new), in registration order.
    Engine::OwnedSignal<CollectionManager, const Card&, bool> onCardGranted;
    // Raised when a card completes its album.
    Engine::OwnedSignal<CollectionManager, const std::string&> onAlbumCompleted;
    // Raised with the new counts when wild cards, bar points or waiting points change.
    Engine::OwnedSignal<CollectionManager> onWildCardDataChanged;
    // Raised once when the system unlocks.
    Engine::OwnedSignal<CollectionManager> onSystemUnlocked;

    // ---- Start-up and state ----
    void Initialize() override;
    bool IsLocked() const;
    bool IsSystemActive() const override { return !IsLocked(); }
    void OnAreaUnlock(std::int32_t areaNo);
    bool IsNotificationDotEnable() const override;
    void InitializeViews();
    void InitIcon() { InitializeViews(); }
    // Queues the opening of the first counted pack (count 1 or more) in the popup queue; when
    // its view hides, the next one. Its count drops by one when its turn comes.
    void CheckForPacketAutoUnlock();
    // Until the tutorial CollectionPacketUnlocked is complete: the conversation at once (after
    // one already on screen; in the popup queue while the first-time tutorial runs), then the
    // tutorial's pack in its turn of the popup queue, its count dropping by one whatever it
    // was (it may go below 0); the tutorial CollectionOpen follows the pack's view.
    void CheckForTutorial();

    // ---- Cards, albums and wild cards ----
    void UnlockCard(const std::vector<Card>& cards);
    void UnlockCard(const Card& card);
    void ConvertDuplicateCardToWildCardPoints(const Card& card);
    void UnLockCardUsingWildCard(const Card& card);
    bool IsAllUnlockCardOpen();
    // Pays only a complete album whose reward was not given; false otherwise (nothing paid).
    bool ClaimReward(const std::string& albumId);
    // Whether the album is complete and its reward not given.
    bool IsRewardClaimable(const std::string& albumId) const;
    void AddWildCard(std::int32_t n);
    void RemoveWildCard(std::int32_t n);
    void AddWildCardPoints(std::int32_t points);
    void RemoveWildCardPoints(std::int32_t points);
    void RemoveRemainPointToAdd(std::int32_t points);
    std::int32_t GetWildCardCost() const;
    std::int32_t GetWildCardCount() const;
    std::int32_t GetWildCardPoints() const;
    std::int32_t GetRemainWildCardPointsToAdd() const;
    // Null for an unknown album or card.
    const AlbumCardData* GetCardData(const Card& card) const;
    const std::vector<CollectionAlbumDataSO>& GetCollectionAlbums() const;
    std::int32_t GetTotalAlbumCount() const { return static_cast<std::int32_t>(GetCollectionAlbums().size()); }
    AlbumPlayerData& GetAlbumPlayerData(const std::string& albumId);
    bool IsAlbumUnlocked(const std::string& albumId) const;
    std::vector<const CollectionAlbumDataSO*> GetUnlockedCollectionAlbumDatas() const;
    std::int32_t GetAlbumUnlockedCardCount(const std::string& albumId) const;
    std::int32_t GetUnVisitedCardCount(const std::string& albumId) const;
    void RemoveUnVisitedCard(const std::string& albumId);
    // Fades the collection screen's content out, shows the album, and fades the content back
    // in once the album has hidden. An unknown album opens nothing (logged).
    void ShowAlbumView(const std::string& albumId);
    // A pack bought in the shop: opens at once in the pack opening view, outside the popup
    // queue and without touching the pack counts, and reports it as bought.
    void OpenPurchasedPack(const std::string& packId);

    // ---- The record ----
    // The record (a new one is made on first ask when none was loaded).
    CollectionPlayerData& PlayerData();
    const CollectionPlayerData* FindPlayerData() const { return record_ ? &*record_ : nullptr; }

    // ---- Save contract ----
    std::string GetCloudSyncData() override { return GetSaveData(); }
    // An unreadable text: false, the record unchanged.
    bool SetCloudSyncData(const std::string& data) override;
    std::string GetId() override { return id.stringId; }
    // Empty without a record.
    std::string GetSaveData() override;
    // Empty text: the legacy import when the older key holds a record, else a new record. An
    // unreadable text: a new record, false.
    bool SetSaveData(const std::string& data) override;
    bool SaveData() override;
    void SetLegacySyncData(const std::string& data) override;
    void SetLegacyNotSyncData(const std::string&) override {}
    bool SavePlayerData() { return SaveData(); }

    // Set by tests and the scene builder; else found in the library on use.
    CollectionAnalyticsHandler* analyticsHandler = nullptr;
    CollectionPacketDataHandler* packetDataHandler = nullptr;
    PackCardHandler* packCardHandler = nullptr;

private:
    // The record of the text; none when it does not read. The saved file (`file` its id) is
    // read field by field, album by album, the counters held at 0 and above, each repair
    // reported against the file (a copy of it kept); the loader names a file it sets aside.
    // Any other text (`file` empty) is read whole or not at all, logged.
    static std::optional<CollectionPlayerData> ReadRecord(const std::string& text, const std::string& file);
    void Save() { SaveData(); }
    void ImportLegacyPreference();
    CollectionAnalyticsHandler* Analytics();
    CollectionPacketDataHandler* Counts();
    PackCardHandler* Drawer();
    // The home view's dot follows IsNotificationDotEnable.
    void RefreshNotificationDot();
    // The queued opening of a counted pack, when its turn comes.
    void OpenCountedPack(const std::string& packId);
    void OpenTutorialPack();

    std::optional<CollectionPlayerData> record_;
    bool registeredForArea_ = false;
    // One counted pack waits in the popup queue or shows at a time; the next is queued once
    // that one's view has hidden.
    bool countedPackPending_ = false;
    // The tutorial's pack is queued once per run.
    bool tutorialPackPending_ = false;
};

}  // namespace Orvyn::Collections
