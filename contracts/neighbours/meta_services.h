#pragma once

#include <string>

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// The map screen's areas (meta/): the area downloads, the area pictures, the area manager and
// area edit mode. A scene without one (a test scene) goes on without it.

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
    // The areas on the map drawn or not: the merge board covers the same world, so the map's
    // decor is put away while the board is open and comes back with the map.
    virtual void SetAreasShown(bool /*shown*/) {}
};
// The map's touch collider. The game manager also switches the component's scene object.
class IAreaEditMode {
public:
    virtual ~IAreaEditMode() = default;
    virtual void EnableAreaCollider() = 0;
    virtual void DisableAreaCollider() = 0;
};

}  // namespace Orvyn::CoreGame
