#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/guidance/discovery_data.h"
#include "board/items/kinds/i_item_discovery.h"
#include "contracts/neighbours/board_services.h"
#include "engine/core/ref.h"
#include "engine/scene/prefab.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/data/i_cloud_sync_data_manager.h"
#include "persistence/data/i_legacy_data_migration.h"

namespace Orvyn::CoreGame {

class DiscoveryView;

// The item-discovery analytics event, which arrives with the analytics handlers. Found in the
// scene library; without one nothing is reported.
class IDiscoveryAnalyticsHandler {
public:
    virtual ~IDiscoveryAnalyticsHandler() = default;
    virtual void Item_Discovered(const std::string& itemId, std::int32_t coreGameLevel) = 0;
};

// The discovery book's record: which items of each category the player has had on a board
// (discovered) and whose gift box was opened (collected). A data manager: its component
// identifier is the save file's name and the cloud key.
class DiscoveryHandler : public KestrunFramework::CustomBehaviour,
                         public Persistence::ICloudSyncDataManager,
                         public Persistence::ILegacyDataMigration,
                         public IDiscoveryHandler,
                         public IItemDiscovery {
public:
    // Registers its fan-out rows.
    void Awake() override;
    // The main game's books, set in the scene.
    std::vector<Engine::Ref<DiscoveryDataSO>> discoveryDataSOs;
    // The book screen; without one the record is kept all the same. The main scene builds it
    // when a player first opens it (AdoptView then hands it over).
    Engine::Ref<DiscoveryView> discoveryView;
    // A book screen built after the start: brought up to the records as they stand now, as if
    // it had been kept up to date all along.
    void AdoptView(DiscoveryView* view);
    // Builds the book screen now, where the scene builds it late (none elsewhere).
    std::function<void()> buildView;

    // ---- Start-up ----
    void Init() override;

    // ---- What the boards tell ----
    void OnItemInstantiate(const std::string& itemId) override;
    void ShowNewSourceDiscoverPopUp(const std::string& itemId) override;

    // ---- Queries ----
    bool IsItemAlreadyDiscoverd(const std::string& itemId) const;
    // -1 when the category has no page or the page does not list the item.
    std::int32_t GetItemIndex(const std::string& categoryId, const std::string& itemId) const;
    const DiscoveryCategoryDataSO* GetDiscoveryCategoryDataSO(const std::string& categoryId) const;
    DiscoveryCategoryPlayerData& GetDiscoveryCategoryPlayerData(const std::string& categoryId);
    // The category's record as it is now, or nullptr; records move when one is added, so
    // callers look it up on each use instead of keeping it.
    const DiscoveryCategoryPlayerData* FindCategoryPlayerData(const std::string& categoryId) const;
    bool IsCategoryDiscovered(const std::string& categoryId) const;
    // The home screen's dot: a discovered item of a category the book shows waits for its gift.
    bool IsAnyItemDiscoverd() const override;
    const DiscoveryPlayerData& PlayerData() const { return _discoveryGamePlayerData; }

    // ---- Changes (each saved at once) ----
    void OnDiscoveryRewardClaim(const std::string& itemId, const std::string& categoryId);
    void SetData(std::int32_t index, const std::string& categoryId, ItemState state);
    // An event's book joins the main ones, with a page row of its own in the book screen.
    void AddDiscovery(Engine::Ref<DiscoveryDataSO> book, const Engine::Prefab& holderTemplate);
    // An empty record for every page of the book that has none, without saving.
    void SetDiscoveryDataBySO(const DiscoveryDataSO& book);

    // ---- Save contract ----
    std::string GetId() override { return id.stringId; }
    std::string GetSaveData() override { return BuildCloudSyncData(); }
    bool SetSaveData(const std::string& data) override;
    bool SaveData() override;
    std::string GetCloudSyncData() override { return BuildCloudSyncData(); }
    bool SetCloudSyncData(const std::string& cloudSyncData) override;
    void SetLegacySyncData(const std::string& legacySyncData) override { ApplyCloudSyncData(legacySyncData); }
    void SetLegacyNotSyncData(const std::string&) override {}
    std::string BuildCloudSyncData();

private:
    // False when the text cannot be read; the record is then left as it was.
    bool ApplyCloudSyncData(const std::string& cloudSyncData);
    void ApplyDefaultData();
    std::string CategoryOf(const std::string& itemId) const;

    DiscoveryPlayerData _discoveryGamePlayerData;
};

}  // namespace Orvyn::CoreGame
