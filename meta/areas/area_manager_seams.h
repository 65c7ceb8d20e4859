#pragma once

#include <string>

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::MetaGame {

class AreaTemplateSO;

// What the area manager asks of the parts of the map screen built after it, or above it: the
// meta tasks, the area list, the analytics of a completed area and the map's bottom bar. Each
// is found in the scene library on use (AreaSeam of area_seams.h); without one its
// placeholder answers and the area goes on without it.

// The meta tasks of the area on the map.
class IAreaTaskManager {
public:
    virtual ~IAreaTaskManager() = default;
    // The current area's tasks, at start.
    virtual void InitData(const AreaTemplateSO& areaTemplate) = 0;
    // The conversations of the current area's episode already played.
    virtual int GetCurrentConversationIndex() const = 0;
    // The next area's tasks start.
    virtual void UnlockNewArea(const AreaTemplateSO& areaTemplate) = 0;
};

// The list of areas a visit is started from, which gives way to the visited area (the area
// views' AreasView; a scene without it has no list to hide).
class IAreaListView {
public:
    virtual ~IAreaListView() = default;
    virtual void HideView() = 0;
};

// The time-based analytics hear of each completed area.
class IAreaCompleteAnalytics {
public:
    virtual ~IAreaCompleteAnalytics() = default;
    virtual void AreaComplete(const std::string& areaId) = 0;
};

// The map's bottom bar, shown again once a new area is in place.
class IAreaBottomBar {
public:
    virtual ~IAreaBottomBar() = default;
    virtual void ShowView() = 0;
};

// Without the task system no conversation has been played.
class PlaceholderAreaTaskManager final : public IAreaTaskManager {
public:
    void InitData(const AreaTemplateSO&) override {}
    int GetCurrentConversationIndex() const override { return 0; }
    void UnlockNewArea(const AreaTemplateSO&) override {}
};

}  // namespace Orvyn::MetaGame

namespace Orvyn::CoreGame {
MZ_PLACEHOLDER_OF(MetaGame::IAreaTaskManager, MetaGame::PlaceholderAreaTaskManager);
}  // namespace Orvyn::CoreGame
