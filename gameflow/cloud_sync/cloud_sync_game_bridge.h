#pragma once

#include "contracts/neighbours/account_services.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/mail/i_cloud_save_service.h"
#include "persistence/cloud/cloud_save_service.h"
#include "persistence/cloud/cloud_sync_manager.h"
#include "persistence/cloud/cloud_sync_neighbours.h"

namespace Orvyn::CoreGame {

// The cloud sync as the game manager's start-up reaches it: one component that is both the
// cloud sync and the game flow's ICloudSyncManager, so the start-up's completion (which
// counts the loading step "CloudSyncManager.Init") goes straight to CloudSyncManager::Init.
class GameCloudSyncManager final : public Persistence::CloudSyncManager, public ICloudSyncManager {
public:
    void Init(Action onLoadComplete) override { Persistence::CloudSyncManager::Init(std::move(onLoadComplete)); }
};

// The cloud save client as the mail box reaches it (its entity objects hold the personal
// mails): one component that is both.
class GameCloudSaveService final : public Persistence::CloudSaveService, public ICloudSaveService {
public:
    void GetTitlePlayerAccountObjectsData(ObjectsRead value) override {
        Persistence::CloudSaveService::GetTitlePlayerAccountObjectsData(std::move(value));
    }
    void SetTitlePlayerAccountObjectsData(const std::string& objectName, const std::string& objectData,
                                          ObjectWritten value, bool isDeletObject) override {
        Persistence::CloudSaveService::SetTitlePlayerAccountObjectsData(objectName, objectData, std::move(value),
                                                                        isDeletObject);
    }
};

// The cloud sync's restart after the cloud copy was applied, through the scene loader of the
// library (SceneLoader.RestartGame).
class CloudSyncSceneRestarter final : public KestrunFramework::CustomBehaviour, public Persistence::ISceneLoader {
public:
    void RestartGame() override;
};

}  // namespace Orvyn::CoreGame
