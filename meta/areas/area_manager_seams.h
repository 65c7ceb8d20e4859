#pragma once

#include <string>

namespace Orvyn::MetaGame {

class AreaTemplateSO;

// What the area manager asks of the parts of the map screen built after it, or above it: the
// meta tasks, the area list, the analytics of a completed area and the map's bottom bar. Each
// is found in the scene library on use; without one the area goes on without it.

// The meta tasks of the area on the map; without them no conversation has been played.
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

}  // namespace Orvyn::MetaGame
