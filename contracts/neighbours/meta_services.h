#pragma once

#include <string>

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// The map screen's areas.

// Determines the download state of the current and the next area.
class IAreaAssetStateHandler {
public:
    virtual ~IAreaAssetStateHandler() = default;
    virtual void Init(NeighbourAction onDone) = 0;
};
// The area pictures.
class IAreaSpriteHandler {
public:
    virtual ~IAreaSpriteHandler() = default;
    virtual void Init(NeighbourAction onDone) = 0;
    // The action may be none.
    virtual void EnsureAllAreaSpritesLoaded(NeighbourAction onDone) = 0;
    virtual bool IsSpritesDownloaded() const = 0;
    // Runs at once when downloaded, otherwise when the download completes.
    virtual void RegisterDownloadDoneAction(NeighbourAction action) = 0;
};
// Loads the player's current area.
class IAreaManager {
public:
    virtual ~IAreaManager() = default;
    virtual void InitData(NeighbourAction onDone) = 0;
    virtual std::string CurrentAreaId() const = 0;
};
// The map's touch collider. The game manager also switches the component's scene object.
class IAreaEditMode {
public:
    virtual ~IAreaEditMode() = default;
    virtual void EnableAreaCollider() = 0;
    virtual void DisableAreaCollider() = 0;
};

class PlaceholderAreaAssetStateHandler final : public IAreaAssetStateHandler {
public:
    void Init(NeighbourAction onDone) override { CompleteAtOnce(onDone); }
};
class PlaceholderAreaSpriteHandler final : public IAreaSpriteHandler {
public:
    void Init(NeighbourAction onDone) override { CompleteAtOnce(onDone); }
    void EnsureAllAreaSpritesLoaded(NeighbourAction onDone) override { CompleteAtOnce(onDone); }
    // There is no area to download.
    bool IsSpritesDownloaded() const override { return true; }
    void RegisterDownloadDoneAction(NeighbourAction action) override { CompleteAtOnce(action); }
};
class PlaceholderAreaManager final : public IAreaManager {
public:
    void InitData(NeighbourAction onDone) override { CompleteAtOnce(onDone); }
    std::string CurrentAreaId() const override { return {}; }
};
class PlaceholderAreaEditMode final : public IAreaEditMode {
public:
    void EnableAreaCollider() override {}
    void DisableAreaCollider() override {}
};

MZ_PLACEHOLDER_OF(IAreaAssetStateHandler, PlaceholderAreaAssetStateHandler);
MZ_PLACEHOLDER_OF(IAreaSpriteHandler, PlaceholderAreaSpriteHandler);
MZ_PLACEHOLDER_OF(IAreaManager, PlaceholderAreaManager);
MZ_PLACEHOLDER_OF(IAreaEditMode, PlaceholderAreaEditMode);

}  // namespace Orvyn::CoreGame
