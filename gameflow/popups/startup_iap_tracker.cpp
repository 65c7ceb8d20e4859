/*
 * Finds out whether the start-up popups ended without a new purchase view, in which case the popup
 * rotation gets its turn. StartTracking notes how many names are already listed, AddIapView
 * appends new ones, and OnAllPopupsComplete compares the two counts. The two flags allow one such
 * pass per run.
 */
#include "gameflow/popups/startup_iap_tracker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "gameflow/popups/popup_last_open_tracker.h"

namespace Orvyn::CoreGame {

void StartupIAPTracker::StartTracking() {
    if (_isTracking || _hasTrackedThisSession) return;
    _isTracking = true;
    _startupIAPViewCount = GetCurrentIAPCount();
    Engine::Log::Info(Engine::Culture::Format("[StartupIAPTracker] Started tracking. Initial IAP count: {0}",
                                              _startupIAPViewCount));
}

// Names are listed before tracking starts too, so one seen then does not count as new when shown
// again.
void StartupIAPTracker::AddIapView(const std::string& viewName) {
    if (std::find(_iapViewList.begin(), _iapViewList.end(), viewName) == _iapViewList.end())
        _iapViewList.push_back(viewName);
}

void StartupIAPTracker::OnAllPopupsComplete() {
    if (!_isTracking) return;
    const std::int32_t newCount = GetNewIAPCount();
    Engine::Log::Info(std::string("[StartupIAPTracker] Complete - IAP Shown: ") + (newCount > 0 ? "Yes" : "No") +
                      ", " +
                      Engine::Culture::Format("Count: {0}, Names: {1}", newCount,
                                              GetNewIAPNames(GetCurrentIAPCount())));
    // Tracking ends before the rotated popup opens: that popup may close at once and drain
    // the queue again, which must not open a second one.
    _isTracking = false;
    _hasTrackedThisSession = true;
    if (newCount < 1) {
        if (auto* rotation = FindOne<PopupLastOpenTracker>()) rotation->TryOpenOldestPopup();
    }
}

std::string StartupIAPTracker::GetNewIAPNames(std::int32_t currentCount) const {
    if (!_isTracking) return "None";
    const auto end = std::min<std::int64_t>(currentCount, static_cast<std::int64_t>(_iapViewList.size()));
    std::string names;
    // Names before the starting count are skipped: with a start of 1 and three names listed,
    // indices 1 and 2 are joined. The min above keeps end within the list whatever currentCount
    // says.
    for (std::int64_t i = std::max<std::int64_t>(_startupIAPViewCount, 0); i < end; ++i) {
        if (!names.empty()) names += ",";
        names += _iapViewList[static_cast<size_t>(i)];
    }
    return names.empty() ? "None" : names;
}

}  // namespace Orvyn::CoreGame
