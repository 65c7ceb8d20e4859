#pragma once

#include <functional>
#include <string>

namespace Orvyn::Collections {

struct CollectionAlbumDataSO;

// What the manager calls on the collection's views, so the model never includes a view. Each
// is found in the scene library on use; a scene without one skips the call.

// The pack opening view: shows one pack card by card; afterHide runs once when it has hidden.
class IPacketUnlockView {
public:
    virtual ~IPacketUnlockView() = default;
    virtual void ShowView(const std::string& packId) = 0;
    virtual void RegisterAfterHideOnce(std::function<void()> afterHide) = 0;
};

// The collection screen.
class ICollectionScreenView {
public:
    virtual ~ICollectionScreenView() = default;
    virtual void RefreshThumbnails(const std::string& albumId) = 0;
    virtual void DoContentFadeOutAnimation(std::function<void()> onEnd) = 0;
    virtual void DoContentFadeIn(float seconds) = 0;
};

// One album's page; afterHide runs once when it has hidden.
class IAlbumView {
public:
    virtual ~IAlbumView() = default;
    virtual void ShowView(const CollectionAlbumDataSO& album) = 0;
    virtual void RegisterAfterHideOnce(std::function<void()> afterHide) = 0;
};

// The pack shop's handler: the manager starts it whenever it initialises an unlocked system.
// A bought pack goes through CollectionManager::OpenPurchasedPack.
class ICollectionPackPurchaseHandler {
public:
    virtual ~ICollectionPackPurchaseHandler() = default;
    virtual void Init() = 0;
};

// The popup of a complete album; it offers ClaimReward.
class ISetCompletePopup {
public:
    virtual ~ISetCompletePopup() = default;
    virtual void ShowPopup(const std::string& albumId) = 0;
};

}  // namespace Orvyn::Collections
