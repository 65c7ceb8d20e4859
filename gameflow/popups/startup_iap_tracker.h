#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/data/i_startup_iap_view_tracker.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// Counts the purchase views shown while the start-up popups run: from the first switch-on
// of the automatic popup queue to its first complete drain. When none was shown, the popup
// rotation may open one offer. Tracking runs at most once per run of the application.
// Nothing is saved.
class StartupIAPTracker : public KestrunFramework::CustomBehaviour, public Analytics::IStartupIapViewTracker {
public:
    // The queue's switch was turned on; only the first call of a run starts tracking.
    void StartTracking();
    // A purchase view was shown; a name is counted once.
    void AddIapView(const std::string& viewName) override;
    // The queue has run completely dry.
    void OnAllPopupsComplete();

    bool IsTracking() const { return _isTracking; }
    bool HasTrackedThisSession() const { return _hasTrackedThisSession; }
    std::int32_t GetCurrentIAPCount() const { return static_cast<std::int32_t>(_iapViewList.size()); }
    std::int32_t GetNewIAPCount() const { return GetCurrentIAPCount() - _startupIAPViewCount; }
    bool AnyIAPShown() const { return GetNewIAPCount() > 0; }
    // The names recorded since tracking started, up to currentCount, joined with ","; "None"
    // when not tracking or when there are none.
    std::string GetNewIAPNames(std::int32_t currentCount) const;

private:
    std::vector<std::string> _iapViewList;
    std::int32_t _startupIAPViewCount = 0;
    bool _isTracking = false;
    bool _hasTrackedThisSession = false;
};

}  // namespace Orvyn::CoreGame
