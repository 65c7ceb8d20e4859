#pragma once

#include <cstdint>
#include <functional>

#include "persistence/cloud/i_cloud_service.h"

namespace Orvyn::Persistence {

// What the cloud sync needs of components of other subsystems. Each is found in the scene
// library when it is needed; one that is missing is skipped as noted.

// The mail box: told when the cloud account is ready, so it can fetch the personal mails.
class IMailBoxManager {
public:
    virtual ~IMailBoxManager() = default;
    virtual void OnCloudServiceInit() = 0;
};

// The tutorial system. Missing: no tutorial holds the sign-in back.
class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;
    virtual bool canTutorialActive() const = 0;
    virtual bool IsFTUECompleted() const = 0;
};

// The analytics record's purchase count (its level part). Missing: the count is read from the
// lifetime counters of the version record, which is where the level part reads it too.
class IAnalyticsIapCount {
public:
    virtual ~IAnalyticsIapCount() = default;
    virtual std::int32_t GetTotalIAPCount() const = 0;
};

// The scene loader: replaces every scene with the loading scene, so the next start loads
// the files a cloud copy has just written.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    virtual void RestartGame() = 0;
};

// The choice between this device's progress and the cloud copy, a view of the game flow.
// The back key never closes it; only a choice does.
class IDataSyncView {
public:
    using Action = std::function<void()>;
    virtual ~IDataSyncView() = default;

    // Shows both columns; onCloudSave and onLocalSave run once the player has confirmed.
    virtual void Show(Action onCloudSave, Action onLocalSave, const CloudDataMap& serverDataDict) = 0;
    // Queues the view to open right after the popup now open; the queue runs openAction.
    virtual void QueueNextAutoPopup(Action openAction) = 0;
};

}  // namespace Orvyn::Persistence
